// The game's script commands, driven through the script runner as a headless run does.
#include "runtime/harness/Script.h"
#include "src/Game.h"
#include "src/layer/item/ItemLayer.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

using ScriptCommands = ShellTest;
using gamesupport::shown;

const char* kToTheBedroomDoor = R"(
tap start_btn
tick 12
tap skip_btn
tick 24
dialogue
hotspot house1_shikuai
tick 12
item Item_104
hotspot house1_amulet
tick 12
hotspot house1_mama
tick 24
tap right_btn
tick 24
tap right_btn
tick 24
hotspot house1_fengyin
tick 12
player 2
amulet menfu_mc
tick 48
)";

TEST_F(ScriptCommands, PlayThroughTheBedroomByPointerOnly) {
  h.runScript(kToTheBedroomDoor);
  EXPECT_EQ(d().currentView(), "house1_3");
  EXPECT_EQ(d().currentPlayer(), 2);
  EXPECT_EQ(d().items(), (std::vector<std::string>{"Item_104"}));
  EXPECT_EQ(d().selectedItem(), std::optional<std::string>("Item_104"));
  EXPECT_FALSE(shown(*d().play()->itemsLayer));  // the inventory is closed again
  EXPECT_TRUE(d().switchOn("1_3_menF"));
  EXPECT_FALSE(d().switchOn("1_3_menK"));
  // the magic circle is on show: solve passes it through its completion
  h.runScript("tap mc_mc.close_btn\ntick 12\nsolve\ntick 24\nexpect-switch 1_3_menK on\nplayer 1\nexpect-player 1\n"
              "hotspot house1_men\ntick 48\nexpect-room house_2 house2_1\nexpect-view house2_1\nexpect-sound kaimen\n");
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
