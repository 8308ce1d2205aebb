// The symbol library: building from data, class factories, instance parameters, and the
// messages of malformed files and missing instance names.
#include <gtest/gtest.h>

#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::RuntimeFixture;
// Each test loads JSON into the one shared library, creates symbols from it and examines the
// objects or the error text. Chest records in construct() what it can already see of itself, and
// the first test reads that record to learn the order of the steps. Classes are registered and
// JSON is loaded before create() or check() is called, since both work from what the library holds
// by then. Two tests share kChests and differ in the child names they require of it.
class LibraryTest : public RuntimeFixture {};

// A class bound to a symbol: it reads its children and parameters in its construction hook.
class Chest : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  // The library makes the chests, so the record is static: a test can read it without holding the
  // object. It outlives a single test, so clear it before the create() under test.
  static inline std::vector<std::string> seen;
  void construct() override {
    // Each piece shows one thing that must be in place before construct() runs: the name, the
    // parameter, the number of children, and a child found by name. A chest without a guId would
    // record "-" for it.
    seen.push_back(name + "/" + params.string("guId", "-") + "/" +
                   std::to_string(numChildren()) + "/" + (getChildByName("lid_mc") ? "lid" : "nolid"));
    // The clip has two frames and would go on playing without this. A stopped chest therefore
    // shows that a script added in construct() was still in time for frame 1.
    addFrameScript(1, [this] { stop(); });
  }
};

// "Chest" names both a symbol and the class bound to it. Only Room's placement of it carries a
// guId, so creating the Chest symbol directly gives a chest without that parameter.
const char* kChests = R"({
  "root": "Room",
  "symbols": {
    "Chest": {"class": "Chest", "frames": 2, "children": [
      {"name": "lid_mc", "look": [{"rect": [0, 0, 30, 8], "fill": "#884400"}]},
      {"name": "body_mc", "look": [{"rect": [0, 8, 30, 20], "fill": "#663300"}]}
    ]},
    "Room": {"kind": "sprite", "children": [
      {"name": "chest_mc", "symbol": "Chest", "x": 40, "y": 50, "params": {"guId": "house1_xiangzi"}},
      {"name": "tips_txt", "text": {"text": "<b>x</b>", "size": 14, "color": "#FF0000", "width": 120}},
      {"name": "ok_btn", "symbol": "OkButton", "x": 200}
    ]},
    "OkButton": {"kind": "button", "states": {
      "up": {"look": [{"rect": [0, 0, 40, 20], "fill": "#00AA00"}, {"label": "OK", "box": [0, 0, 40, 20]}]},
      "hit": {"look": [{"rect": [0, 0, 40, 20], "fill": "#000000"}]}
    }}
  }})";

TEST_F(LibraryTest, BuildsChildrenBindsParametersThenConstructsThenRunsFrameOne) {
  auto& lib = rt::Library::instance();
  // The list gives the instance names the class requires. Both are children of the Chest symbol,
  // so check() passes here; the missing name test asks for key_mc instead and fails.
  lib.registerClass<Chest>("Chest", {"lid_mc", "body_mc"});
  // The alias leads from the qualified name to "Chest", which the createByClass() call further
  // down depends on.
  lib.registerAlias("com.qel.ostrel.house.Chest", "Chest");
  lib.loadJson(kChests, "rooms.json");
  lib.check();
  Chest::seen.clear();
  auto room = lib.create(lib.rootSymbol());
  auto* c = room->asContainer();
  ASSERT_NE(c, nullptr);
  auto chest = c->getChild<Chest>("chest_mc");
  ASSERT_NE(chest, nullptr);
  // Comparing the whole list also proves that construct() ran exactly once for the one chest in
  // Room.
  EXPECT_EQ(Chest::seen, (std::vector<std::string>{"chest_mc/house1_xiangzi/2/lid"}));
  EXPECT_EQ(chest->x, 40);
  EXPECT_FALSE(chest->isPlaying());  // frame 1's script ran after construct()
  auto tips = c->getChild<rt::TextField>("tips_txt");
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->text(), "<b>x</b>");  // plain text shows tags as written
  EXPECT_EQ(tips->defaultTextFormat.color, 0xFF0000u);
  auto ok = c->getChild<rt::SimpleButton>("ok_btn");
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->hitTestState, nullptr);
  // By qualified class name: the symbol bound to the class.
  auto byClass = lib.createByClass("com.qel.ostrel.house.Chest");
  // The cast gives null for an empty result as well as for an object of another class, so this one
  // check covers both.
  EXPECT_NE(std::dynamic_pointer_cast<Chest>(byClass), nullptr);
  EXPECT_THROW(lib.createByClass("com.nowhere.Missing"), rt::LibraryError);
}

TEST_F(LibraryTest, InstanceParametersKeepTheirKindAndReadAcrossTextAndNumber) {
  auto& lib = rt::Library::instance();
  lib.loadJson(R"({"symbols": {"Room": {"kind": "sprite", "children": [
      {"name": "area_mc", "params": {"houseIndex": 3, "guId": "house1_ditan", "scale": 0.25,
                                     "count": "12", "open": true, "code": "12ab"}}]}}})",
               "params.json");
  auto room = lib.create("Room");
  // p is a reference into area_mc, which the tree keeps alive, so room has to stay in scope for as
  // long as p is read.
  const auto& p = room->asContainer()->getChildByName("area_mc")->params;
  EXPECT_EQ(p.size(), 6u);
  // One row holds what the three typed reads give for one stored value. The text "12" also reads
  // as the number 12, but "12ab" gives the fallback -1 and not 12, so a text counts as a number
  // only as a whole. The Boolean "open" reads neither as text nor as number.
  struct Case {
    const char* name;
    std::string asString;
    double asNumber;
    bool asBoolean;
  };
  // Fallbacks: "-", -1 and false, so a fallback never looks like a value.
  const Case cases[] = {
      {"houseIndex", "3", 3, false},       {"scale", "0.25", 0.25, false},
      {"guId", "house1_ditan", -1, false}, {"count", "12", 12, false},
      {"code", "12ab", -1, false},         {"open", "-", -1, true},
      {"missing", "-", -1, false},
  };
  for (const auto& c : cases) {
    // The name is wrapped in std::string because comparing two char pointers would compare
    // addresses, not letters.
    EXPECT_EQ(p.has(c.name), std::string(c.name) != "missing") << c.name;
    EXPECT_EQ(p.string(c.name, "-"), c.asString) << c.name;
    EXPECT_EQ(p.number(c.name, -1), c.asNumber) << c.name;
    EXPECT_EQ(p.boolean(c.name, false), c.asBoolean) << c.name;
  }
  // The table only uses false as the Boolean fallback, so this shows that the caller's fallback
  // comes back and not a fixed false.
  EXPECT_TRUE(p.boolean("missing", true));
  // These parameters are set from code, not from JSON. C++ prefers turning a char pointer into a
  // bool over building a std::string, so a literal could end up as true if set() did not take care
  // of it.
  rt::Params own;
  own.set("guId", "x");  // a literal is a text, not a Boolean
  own.set("houseIndex", 2);
  own.set("open", true);
  EXPECT_EQ(own.string("guId"), "x");
  EXPECT_EQ(own.number("houseIndex"), 2);
  EXPECT_TRUE(own.boolean("open"));
}

TEST_F(LibraryTest, AMissingInstanceNameNamesTheClassTheSymbolAndTheName) {
  auto& lib = rt::Library::instance();
  // kChests has a lid_mc but no key_mc, so exactly one required name is missing and the message
  // can be compared in full.
  lib.registerClass<Chest>("Chest", {"lid_mc", "key_mc"});
  lib.loadJson(kChests, "rooms.json");
  try {
    lib.create("Chest");
    // FAIL() records the failure and returns from the test, so the lines after the handler are
    // then not reached.
    FAIL() << "expected an error";
  } catch (const rt::LibraryError& e) {
    EXPECT_STREQ(e.what(), "class Chest, symbol Chest: missing instance name key_mc");
  }
  // check() reports the same gap from the loaded data, without a create() call for the symbol.
  EXPECT_THROW(lib.check(), rt::LibraryError);
}

TEST_F(LibraryTest, MalformedFilesNameTheFileTheSymbolAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each row is wrong in one place, and the expected text gives the path to it. With "frames": 2,
  // for example, the label x on frame 3 lies outside 1 to 2, so the message points to labels.x.
  // For children the path holds both the index and the name.
  const Case cases[] = {
      {"{", "bad.json: not valid JSON"},
      {R"({"symbols": []})", "bad.json: field symbols: must be an object of symbols"},
      {R"({"symbols": {"A": {"frames": 0}}})", "bad.json: symbol A: field frames: must be 1 or more"},
      {R"({"symbols": {"A": {"kind": "blob"}}})", "bad.json: symbol A: field kind: unknown kind 'blob'"},
      {R"({"symbols": {"A": {"frames": 2, "labels": {"x": 3}}}})",
       "bad.json: symbol A: field labels.x: must be a frame from 1 to 2"},
      {R"({"symbols": {"A": {"look": [{"rect": [0, 0, 5]}]}}})",
       "bad.json: symbol A: field look[0].rect: must be [x, y, width, height]"},
      {R"({"symbols": {"A": {"look": [{"rect": [0, 0, 5, 5], "fill": "red"}]}}})",
       "bad.json: symbol A: field look[0].fill: must be a colour \"#RRGGBB\""},
      {R"({"symbols": {"A": {"frames": 3, "children": [{"name": "b_mc", "frames": [2, 9]}]}}})",
       "bad.json: symbol A: field children[0] (b_mc).frames: must lie within 1 to 3"},
      {R"({"symbols": {"A": {"children": [{"name": "b_mc", "x": "left"}]}}})",
       "bad.json: symbol A: field children[0] (b_mc).x: must be a number"},
      {R"({"symbols": {"A": {"children": [{"name": "b_mc", "params": {"guId": ["x"]}}]}}})",
       "bad.json: symbol A: field children[0] (b_mc).params.guId: must be a text, a number or true or false"},
  };
  for (const auto& c : cases) {
    // The try block sits inside the loop and ADD_FAILURE() does not return, so one wrong row does
    // not keep the others from being checked.
    try {
      rt::Library::instance().loadJson(c.json, "bad.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const rt::LibraryError& e) {
      // The expected text only has to occur in the message, which leaves room for further detail
      // around it.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_FALSE(rt::Library::instance().hasSymbol("A"));  // a failed file adds nothing
}

}  // namespace
