// The game's script commands, driven through the script runner as a headless run does.
#include "runtime/harness/Script.h"
#include "src/Game.h"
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

}  // namespace
}  // namespace shelltest
