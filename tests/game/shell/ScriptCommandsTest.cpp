// The game's script commands, driven through the script runner as a headless run does.
#include <algorithm>

#include "app/harness/SavedPlay.h"
#include "runtime/harness/Script.h"
#include "src/play/Game.h"
#include "src/layer/item/ItemLayer.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

using ScriptCommands = ShellTest;
using gamesupport::shown;

// The bedroom up to the mother joining, by taps alone.
const char* kBedroom = R"(
tap start_btn
tick 12
tap skip_btn
tick 24
dialogue
hotspot house1_ditan
tick 6
hotspot house1_ditan
tick 12
expect-item Item_101
expect-sound addItemS
expect-caption 得到物品
tap right_btn
tick 12
item Item_101
hotspot house1_chouti
tick 6
hotspot house1_chouti
tick 12
tap left_btn
tick 12
item Item_103
)";

TEST_F(ScriptCommands, PlayThroughTheBedroomByPointerOnly) {
  h.runScript(kBedroom);
  EXPECT_EQ(d().currentView(), "house1_1");
  EXPECT_EQ(d().selectedItem(), std::optional<std::string>("Item_103"));
  EXPECT_FALSE(shown(*d().play()->itemsLayer));  // the inventory is closed again
  EXPECT_TRUE(d().switchOn("1_1_yaoshi"));
  EXPECT_TRUE(d().switchOn("1_2_choutiOpen"));
  h.runScript("hotspot house1_xiangzi\ntick 12\nexpect-switch 1_1_xiangziOpen on\nhotspot house1_jiefeng\ntick 24\n"
              "dialogue\ntick 12\nexpect-player 1\n");
  EXPECT_EQ(d().play()->playerArray, (std::vector<int>{1, 2}));
}

struct FailingLine {
  const char* script;
  const char* message;  // part of the error
};

TEST_F(ScriptCommands, ErrorsNameTheLineAndTheCause) {
  const FailingLine cases[] = {
      {"tick 1\nhotspot house9_nothing\n", "script:2: no hotspot house9_nothing"},
      {"expect-scene play\n", "script:1: expected scene play, found 'start'"},
      {"expect-switch 1_3_menK maybe\n", "neither on nor off"},
      {"dialogue\n", "no dialogue is open"},
      {"solve\n", "no puzzle is on show"},
      {"alert yes\n", "alert takes ok or close"},
      {"player two\n", "is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      h.runScript(c.script);
      ADD_FAILURE() << "no error";
    } catch (const rt::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

std::string errorOf(gamesupport::GameHarness& h, const std::string& script) {
  try {
    h.runScript(script);
  } catch (const rt::ScriptError& e) {
    return e.what();
  }
  return "";
}

// What a save held, recorded after it and compared later: the first fact that differs is named,
// first in the record, then in the running play, then in the look of the saved room's views.
TEST_F(ScriptCommands, ASavedPlayIsComparedFactByFact) {
  h.runScript(kBedroom);
  const std::string file = h.storageRoot() + "/saved.txt";
  h.runScript("save\ntick 12\nrecord-save " + file + "\nexpect-as-saved " + file + "\n");
  auto facts = gamesupport::readFacts(file);
  EXPECT_EQ(facts.at("room"), "house_1");
  EXPECT_EQ(facts.at("items"), "Item_103");
  EXPECT_EQ(facts.at("switch 1_1_yaoshi"), "on");
  EXPECT_EQ(gamesupport::select(facts, "switch ").size(), 146u);
  EXPECT_FALSE(gamesupport::select(facts, "view house1_4.").empty());

  // The play moves on (the key opens the box): the record still matches the file, the play does
  // not, and a record of this state needs a save first.
  h.runScript("hotspot house1_xiangzi\ntick 12\nexpect-switch 1_1_xiangziOpen on\n");
  EXPECT_EQ(errorOf(h, "expect-as-saved " + file),
            "script:1: the continued play differs from the save: items: 'Item_103' at the save, '' now (and 1 more)");
  EXPECT_NE(errorOf(h, "record-save " + file).find("the play has changed since its save: items"), std::string::npos);

  // Saved again (the box's close-up closed first: it covers the HUD); a view child recorded
  // otherwise than it shows is named with both looks.
  h.runScript("press 457 22\nrelease 457 22\ntick 12\nsave\ntick 12\nrecord-save " + file + "\n");
  facts = gamesupport::readFacts(file);
  auto shownChild = std::find_if(facts.begin(), facts.end(), [](const auto& f) {
    return f.first.rfind("view house1_1.", 0) == 0 && f.second.rfind("shown", 0) == 0;
  });
  ASSERT_NE(shownChild, facts.end());
  const std::string was = shownChild->second;
  shownChild->second = "hidden";
  facts["switch 1_1_ditan"] = "off";
  gamesupport::writeFacts(file, facts);
  EXPECT_EQ(errorOf(h, "expect-as-saved " + file),
            "script:1: the save record differs from the save: switch 1_1_ditan: 'off' at the save, 'on' now");
  facts["switch 1_1_ditan"] = "on";
  gamesupport::writeFacts(file, facts);
  EXPECT_EQ(errorOf(h, "expect-as-saved " + file), "script:1: the look of house_1 differs from the save: " +
                                                       shownChild->first + ": 'hidden' at the save, '" + was + "' now");
  EXPECT_NE(errorOf(h, "expect-as-saved " + h.storageRoot() + "/none.txt").find("no save was recorded"),
            std::string::npos);
}

}  // namespace
}  // namespace shelltest
