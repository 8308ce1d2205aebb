// Every text of every language table, shown in the field that shows it in the game, must fit
// that field: drawn by the renderer's text painter with the field's font, size, width and
// wrapping from the game's library, no ink may fall outside the box. Each overflow names the
// table, the key, the line or page and how far it runs over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/Create.h"
#include "runtime/library/Library.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/BlackLayer.h"
#include "src/scene/TextAnimation.h"
#include "tests/game/controller/PlayFixture.h"
#include "tests/game/text/InkFit.h"

namespace texttest {
namespace {

using stringTable::StringTable;
using stringTable::StringValue;
using stringTable::StringVO;

// Walks down from root one child name at a time. The reference is good only while the display tree
// holds the field, because the local shared pointer is gone on return.
rt::TextField& fieldAt(const rt::DisplayObjectContainer& root, std::initializer_list<const char*> path) {
  const rt::DisplayObjectContainer* at = &root;
  std::shared_ptr<rt::DisplayObject> obj;
  for (const char* name : path) {
    // A child that is missing or is no container leaves nothing to search in, so the walk ends
    // here. The last name may well give null, as a text field needs no children.
    if (!at) break;
    obj = at->getChildByName(name);
    at = dynamic_cast<const rt::DisplayObjectContainer*>(obj.get());
  }
  // The cast of a null pointer is null too, so an empty path, a missing child and a child of
  // another type all end in the same throw.
  auto* tf = dynamic_cast<rt::TextField*>(obj.get());
  if (!tf) throw std::runtime_error("no text field at the end of the path");
  return *tf;
}

// With a start position of 0, rfind tries only the front of the string: "item_name_101" gives 0
// for "item_name_", and a match further in is not looked for.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Shows one text (or one step of a key's texts) and hands the field to the measurer.
using Measure = std::function<void(const std::string& where, const char* field, rt::TextField&)>;

// One way from a table entry to the screen: takes decides whether the route applies, show puts the
// text into the play and calls Measure once for each field state to check. Results are grouped by
// the name passed to Measure, so one route may feed several fields.
struct Route {
  const char* name;
  std::function<bool(const std::string& key, const StringValue& v)> takes;
  std::function<void(Game& g, const std::string& key, const StringValue& v, const Measure& m)> show;
};

constexpr const char* kDialogue = "dialogue line (TalkLayer text_txt)";
constexpr const char* kSpeaker = "speaker name (TalkLayer name_txt)";
constexpr const char* kNarration = "narration page (BlackLayer bodyText_txt)";
constexpr const char* kCaption = "caption (TextLayer text_mc.text_mc.text_txt)";
// The same field as kCaption, under a name of its own so that item texts are counted apart from
// the plain captions.
constexpr const char* kGotItem = "got-item caption (TextLayer text_mc.text_mc.text_txt)";
constexpr const char* kItemName = "item name (ItemLayer itemName_txt)";
constexpr const char* kRoomName = "room name (UILayer mingzi_mc.mc_mc.txt_txt)";
constexpr const char* kCentreTips = "centre tip (UILayer centerTips_mc.mc_mc.txt_txt)";
constexpr const char* kPanelTips = "inventory tip (ItemLayer centerTips_mc.mc_mc.txt_txt)";
constexpr const char* kAlert = "alert text (AlertLayer d_mc.txt_txt)";
constexpr const char* kEnding = "ending caption (TextAnimation txt_mc.txt_txt)";

bool isOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// Which field shows a key: by the value's kind, then by the key's family. First match wins;
// a key that no route takes fails the test.
std::vector<Route> routes() {
  // Created once and captured by value in its route, so the clip lives as long as the returned
  // routes do.
  std::shared_ptr<TextAnimation> ending = rt::Library::instance().create<TextAnimation>(TextAnimation::SYMBOL);
  if (!ending) throw std::runtime_error("the library has no ending caption symbol");
  // The order matters: dialogues and narrations are sorted out by kind first, and the route for
  // any caption stands last. A route for particular caption keys must come before that one, or its
  // keys are measured in the wrong field.
  return {
      {kDialogue, [](const std::string&, const StringValue& v) { return v.isDialogue(); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         // Each line is wrapped in a StringVO of its own, so every line is shown as the first of a
         // dialogue and no stepping through the talk is needed.
         const auto& lines = v.dialogue()->strArray;
         for (std::size_t i = 0; i < lines.size(); ++i) {
           auto one = std::make_shared<StringVO>();
           one->strArray.push_back(lines[i]);
           g.talkLayer->setVO(one);
           m("line " + std::to_string(i + 1), kDialogue, *g.talkLayer->text_txt);
         }
       }},
      {kNarration, [](const std::string&, const StringValue& v) { return v.isNarration(); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         const auto& entries = *v.narration();
         BlackLayer& black = *g.blackLayer;
         black.setText(v.narration());
         int page = 1;
         // Each step adds a line; a page is measured once it holds its last line.
         while (black.strIndex < static_cast<int>(entries.size())) {
           // A null entry is a page break. With the entries a, b, null, c, page 1 is measured when
           // strIndex reaches 2, where the null waits; the next step makes it page 2, measured
           // when strIndex reaches 4, the end.
           if (!entries[static_cast<std::size_t>(black.strIndex)]) ++page;
           black.showText();
           const auto next = static_cast<std::size_t>(black.strIndex);
           // The size is compared first, so entries[next] is not read past the end after the last
           // line.
           if (next == entries.size() || !entries[next])
             m("page " + std::to_string(page), kNarration, *black.bodyText_txt);
         }
         black.setText(nullptr);
       }},
      {kItemName, [](const std::string& key, const StringValue&) { return startsWith(key, "item_name_"); },
       [](Game& g, const std::string& key, const StringValue&, const Measure& m) {
         // The key's tail is the item's number: "item_name_101" becomes "Item_101".
         const std::string id = "Item_" + key.substr(std::string("item_name_").size());
         if (!ItemLibrary::getItem(id)) {
           ADD_FAILURE() << key << ": no item " << id << " shows this name";
           return;
         }
         // Adding the item lets the game itself write the name, both in the caption and in the
         // inventory, so one key is measured in two fields. The item is taken out again because
         // all keys share one play.
         g.addItemById(id);
         m("", kGotItem, *g.textLayer->text_txt);
         m("", kItemName, *g.itemsLayer->itemName_txt);
         g.deleteItem(id);
       }},
      {kRoomName, [](const std::string& key, const StringValue&) { return startsWith(key, "house_name_"); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         g.uiLayer->showName(v.caption());
         m("", kRoomName, fieldAt(*g.uiLayer->mingzi_mc, {"mc_mc", "txt_txt"}));
       }},
      {kSpeaker, [](const std::string& key, const StringValue&) { return startsWith(key, "call_"); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         // The dialogue layer writes the speaker's name as plain text.
         g.talkLayer->name_txt->setText(v.caption());
         m("", kSpeaker, *g.talkLayer->name_txt);
       }},
      {kEnding, [](const std::string& key, const StringValue&) { return startsWith(key, "over_"); },
       [ending](Game&, const std::string& key, const StringValue&, const Measure& m) {
         // The ending clip is given the key, where the caption routes around it pass the value's
         // text.
         ending->setText(key);
         m("", kEnding, fieldAt(*ending, {"txt_mc", "txt_txt"}));
       }},
      {kCentreTips,
       [](const std::string& key, const StringValue&) { return isOneOf(key, {"common_tuzhi", "common_lidui", "common_jiaru"}); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         g.uiLayer->showCenterTips(v.caption());
         m("", kCentreTips, fieldAt(*g.uiLayer->centerTips_mc, {"mc_mc", "txt_txt"}));
       }},
      {kPanelTips, [](const std::string& key, const StringValue&) { return key == "common_save"; },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         g.itemsLayer->showCenterTips(v.caption());
         m("", kPanelTips, fieldAt(*g.itemsLayer->centerTips_mc, {"mc_mc", "txt_txt"}));
       }},
      {kAlert,
       [](const std::string& key, const StringValue&) { return isOneOf(key, {"common_quit", "common_she", "common_deleteSaveA"}); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         g.alertLayer->setText(v.caption());
         m("", kAlert, *g.alertLayer->txt_txt);
       }},
      // No reader: the delete-complete message is never shown.
      {"nowhere", [](const std::string& key, const StringValue&) { return key == "common_deleteSave"; },
       [](Game&, const std::string&, const StringValue&, const Measure&) {}},
      {kCaption, [](const std::string&, const StringValue& v) { return v.isCaption(); },
       [](Game& g, const std::string&, const StringValue& v, const Measure& m) {
         g.textLayer->setText(v.caption());
         m("", kCaption, *g.textLayer->text_txt);
       }},
  };
}

// Per field: how many texts were laid out and the fullest of them.
struct FieldUse {
  int texts = 0;
  int overflows = 0;
  // Ink extents are counted from the box's top left corner, so they can be compared with the size
  // in box to see how much room is left. With no ink they stay 0 and the matching key stays empty.
  int deepest = 0;
  std::string deepestAt;
  int widest = 0;
  std::string widestAt;
  std::string box;
};

// The table label also becomes part of the test's name, so it must be unique and made of
// characters GoogleTest accepts there. The country is only a view: its characters must outlive the
// parameter.
struct Language {
  const char* table;
  std::string_view country;
};
// GoogleTest finds this by argument-dependent lookup and prints the label instead of the struct's
// raw bytes.
void PrintTo(const Language& l, std::ostream* os) { *os << l.table; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the one from the fixture.
class TextFit : public controllertest::PlayFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Set before startPlay, so the play is started with the language under test already chosen.
    StringTable::setCountry(GetParam().country);
    g = startPlay(true);
  }
  std::shared_ptr<Game> g;
};

// The casts drop fractions, so a box 200.7 wide is reported as 200.
std::string fieldLook(const rt::TextField& f) {
  return f.defaultTextFormat.font + " " + std::to_string(static_cast<int>(f.defaultTextFormat.size)) + " px" +
         (f.defaultTextFormat.bold ? " bold" : "") + ", " + std::to_string(static_cast<int>(f.boxWidth)) + "x" +
         std::to_string(static_cast<int>(f.boxHeight)) + (f.wordWrap ? ", wraps" : ", one line");
}

TEST_P(TextFit, EveryTextFitsTheFieldThatShowsIt) {
  const auto* table = StringTable::stringTable();
  ASSERT_NE(table, nullptr);
  rt::TextPainter painter;
  std::map<std::string, FieldUse> use;
  // Overflows are collected and raised after the summary, so one run lists them all.
  std::vector<std::string> overflows;
  // The measure lambda reads this by reference; the loop must set it before a route's show runs.
  std::string currentKey;
  int unrouted = 0;
  const Measure measure = [&](const std::string& where, const char* name, rt::TextField& field) {
    const std::string at = currentKey + (where.empty() ? "" : " " + where);
    const std::string shown = field.text();
    InkFit fit = measureInk(painter, field);
    FieldUse& u = use[name];
    u.box = fieldLook(field);
    ++u.texts;
    // A result without ink counts as fitting, so text that failed to draw would pass unnoticed.
    // Texts made only of spaces and line breaks are exempt, as they leave no ink.
    if (!shown.empty() && shown.find_first_not_of(" \n") != std::string::npos) {
      EXPECT_TRUE(fit.inked) << GetParam().table << " " << at << ": nothing was drawn of \"" << shown << "\"";
    }
    // Strictly greater, so among equal depths the first key met is the one named.
    if (fit.inkBottom > u.deepest) {
      u.deepest = fit.inkBottom;
      u.deepestAt = at;
    }
    if (fit.inkRight > u.widest) {
      u.widest = fit.inkRight;
      u.widestAt = at;
    }
    if (!fit.fits()) {
      ++u.overflows;
      overflows.push_back(std::string(GetParam().table) + " " + at + " in the " + name + ", " + fit.describe(field) +
                          ": \"" + shown + "\"");
    }
  };
  const auto table_routes = routes();
  for (const auto& entry : *table) {
    const std::string& key = entry.first;
    const StringValue& value = entry.second;
    currentKey = key;
    auto route = std::find_if(table_routes.begin(), table_routes.end(),
                              [&](const Route& r) { return r.takes(key, value); });
    if (route == table_routes.end()) {
      ++unrouted;
      // Reported without stopping, so the remaining keys are still measured.
      ADD_FAILURE() << key << ": no field shows this key";
      continue;
    }
    route->show(*g, key, value, measure);
  }
  EXPECT_EQ(unrouted, 0);

  std::cout << "Text fit, table " << GetParam().table << ":\n";
  for (const auto& [name, u] : use)
    std::cout << "  " << name << " [" << u.box << "]: " << u.texts << " texts, " << u.overflows
              << " overflow(s), deepest ink " << u.deepest << " px (" << u.deepestAt << "), widest "
              << u.widest << " px (" << u.widestAt << ")\n";
  for (const auto& o : overflows) ADD_FAILURE() << o;
}

// Runs the test once for each language table, with the table's label as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Tables, TextFit,
                         ::testing::Values(Language{"tw", StringTable::COUNTRY_ZH_TW},
                                           Language{"zh", StringTable::COUNTRY_ZH_CN},
                                           Language{"en", StringTable::COUNTRY_EN}),
                         [](const auto& info) { return std::string(info.param.table); });

// The measure itself: a field one line high holds a short text and cuts off a long one, by the
// renderer's own wrapping.
TEST(InkFitMeasure, AShortTextFitsAndAWrappedLongOneRunsBelowTheBox) {
  rt::TextPainter painter;
  auto field = rt::make<rt::TextField>();
  // Size 14 in a box 22 high leaves room for a single line, which the wrapped text below relies
  // on.
  field->defaultTextFormat.size = 14;
  field->boxWidth = 200;
  field->boxHeight = 22;
  field->setText("Short.");
  InkFit fit = measureInk(painter, *field);
  EXPECT_TRUE(fit.inked);
  EXPECT_TRUE(fit.fits()) << fit.describe(*field);
  field->setText("A much longer text that has to wrap onto a second line in this narrow box.");
  fit = measureInk(painter, *field);
  // A loose bound, since the exact depth depends on the font's metrics. Nothing passes the right
  // edge because the field still wraps at its width.
  EXPECT_GT(fit.overBottom, 10) << fit.describe(*field);
  EXPECT_EQ(fit.overRight, 0);
  EXPECT_EQ(field->boxHeight, 22);  // left as it was

  // Unwrapped and centred, the line spills over both sides. For this 200x22 box measureInk takes m
  // = 200, widens the box by 400 to 600 and shifts it by half of that, so its middle at 200 + 300
  // = 500 matches the real box's middle at 400 + 100.
  field->wordWrap = false;
  field->defaultTextFormat.align = rt::TextFormat::Align::Center;
  fit = measureInk(painter, *field);
  EXPECT_EQ(fit.overBottom, 0);
  EXPECT_GT(fit.overLeft, 50);
  EXPECT_GT(fit.overRight, 50);
}

}  // namespace
}  // namespace texttest
