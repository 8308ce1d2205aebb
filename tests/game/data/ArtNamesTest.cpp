// The art calls things what the game's own table calls them: every text drawn in a library
// symbol (a label, or the starting text of a text field) that names an item, a person, a tarot
// card or an amulet uses that thing's name from the zh-tw table, and none uses a name the art
// once gave it. Each item's big picture carries the item's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/play/ItemLibrary.h"
#include "src/stringTable/StringTableTW.h"
#include "tests/game/data/LibraryIndex.h"

namespace {

using datacheck::LibraryIndex;

struct DrawnText {
  std::string symbol;
  std::string text;
};

void collectTexts(const nlohmann::json& node, const std::string& symbol, std::vector<DrawnText>& out) {
  if (node.is_object()) {
    if (node.contains("label") && node["label"].is_string()) out.push_back({symbol, node["label"].get<std::string>()});
    if (node.contains("text") && node["text"].is_object() && node["text"].contains("text") &&
        node["text"]["text"].is_string())
      out.push_back({symbol, node["text"]["text"].get<std::string>()});
    for (const auto& [key, child] : node.items()) collectTexts(child, symbol, out);
  } else if (node.is_array()) {
    for (const auto& child : node) collectTexts(child, symbol, out);
  }
}

std::vector<DrawnText> allDrawnTexts() {
  std::vector<DrawnText> out;
  const auto& lib = LibraryIndex::embedded();
  for (const auto& name : lib.names()) collectTexts(lib.symbol(name), name, out);
  return out;
}

std::string tw(const std::string& key) {
  const auto& table = stringTable::StringTableTW::stringTable();
  const auto it = table.find(key);
  if (it == table.end() || !it->second.isCaption()) throw std::out_of_range("no caption " + key);
  return it->second.caption();
}

// How a thing's name is taken from its key: the whole caption, the card's name after the
// "·" of "塔羅牌·…", or the amulet's name inside the colour tag of its miss caption.
enum class Part { Whole, CardName, TaggedName };

std::string nameOf(const std::string& key, Part part) {
  const std::string text = tw(key);
  if (part == Part::CardName) {
    const std::string dot = "·";
    const auto at = text.find(dot);
    return at == std::string::npos ? text : text.substr(at + dot.size());
  }
  if (part == Part::TaggedName) {
    const auto open = text.find("'>");
    const auto close = text.find("</font>");
    if (open == std::string::npos || close == std::string::npos) throw std::runtime_error(key + " has no tagged name");
    return text.substr(open + 2, close - open - 2);
  }
  return text;
}

// Each thing with the names the art has called it besides its own. A name of one character is
// a badge and counts only as a whole text; a longer one counts wherever it stands outside the
// table names of any thing (so 選好的酒 inside 挑選好的酒 is no finding).
struct Thing {
  const char* key;
  Part part;
  std::vector<std::string> otherNames;
};

const std::vector<Thing>& things() {
  static const std::vector<Thing> list = {
      {"call_waigong", Part::Whole, {"爺爺"}},
      {"call_baba", Part::Whole, {}},
      {"call_mama", Part::Whole, {}},
      {"call_nver", Part::Whole, {}},
      {"call_erzi", Part::Whole, {}},
      {"call_yisheng", Part::Whole, {}},
      {"item_name_601", Part::CardName, {}},
      {"item_name_602", Part::CardName, {"正義"}},
      {"item_name_603", Part::CardName, {}},
      {"item_name_604", Part::CardName, {}},
      {"mama_noJiefeng", Part::TaggedName, {"破封", "封印護符", "破"}},
      {"mama_noYan", Part::TaggedName, {"真視", "真視護符", "視"}},
      {"mama_noDong", Part::TaggedName, {"穿越", "穿牆護符", "通道", "通", "穿"}},
      {"item_name_101", Part::Whole, {"鑰匙"}},
      {"item_name_102", Part::Whole, {"鐵片"}},
      {"item_name_103", Part::Whole, {"古鑰匙"}},
      {"item_name_104", Part::Whole, {"裂開的盒子"}},
      {"item_name_208", Part::Whole, {"刀"}},
      {"item_name_404", Part::Whole, {"乾蟾蜍", "蛙", "蛙之印"}},
      {"item_name_501", Part::Whole, {"水桶"}},
      {"item_name_701", Part::Whole, {"燈罩"}},
      {"item_name_803", Part::Whole, {"一些酒瓶"}},
      {"item_name_804", Part::Whole, {"選好的酒"}},
      {"item_name_805", Part::Whole, {"螺絲刀"}},
      {"item_name_807", Part::Whole, {"打開的照片"}},
      {"item_name_808", Part::Whole, {"鎚子"}},
      {"item_name_811", Part::Whole, {"藥"}},
  };
  return list;
}

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// The text with every table name of every thing and item blanked out.
std::string outsideTableNames(std::string text, const std::vector<std::string>& tableNames) {
  for (const auto& name : tableNames)
    for (auto at = text.find(name); !name.empty() && at != std::string::npos; at = text.find(name, at + 1))
      text.replace(at, name.size(), std::string(name.size(), '\x01'));
  return text;
}

std::vector<std::string> allTableNames() {
  std::vector<std::string> names;
  for (const auto& t : things()) names.push_back(nameOf(t.key, t.part));
  for (const auto& id : ItemLibrary::itemIds()) names.push_back(tw("item_name_" + id.substr(5)));
  // Longest first, so that a name holding a shorter one is blanked whole.
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return names;
}

TEST(ArtNames, NoDrawnTextUsesANameOtherThanTheTables) {
  const auto tableNames = allTableNames();
  for (const auto& t : things()) {
    const std::string own = nameOf(t.key, t.part);
    for (const auto& other : t.otherNames) ASSERT_NE(own, other) << t.key << ": the table itself uses " << other;
  }
  int texts = 0;
  for (const auto& drawn : allDrawnTexts()) {
    ++texts;
    const std::string rest = outsideTableNames(drawn.text, tableNames);
    for (const auto& t : things()) {
      for (const auto& other : t.otherNames) {
        const bool used = characters(other) == 1 ? drawn.text == other : rest.find(other) != std::string::npos;
        EXPECT_FALSE(used) << drawn.symbol << " draws \"" << drawn.text << "\": calls " << t.key << " \"" << other
                           << "\", the table's name is \"" << nameOf(t.key, t.part) << "\"";
      }
    }
  }
  EXPECT_GT(texts, 0) << "no drawn text found in the library";
}

TEST(ArtNames, EveryItemsBigPictureCarriesTheItemsName) {
  const auto& lib = LibraryIndex::embedded();
  for (const auto& id : ItemLibrary::itemIds()) {
    const std::string name = tw("item_name_" + id.substr(5));
    std::vector<DrawnText> texts;
    collectTexts(lib.symbol(id + "_2"), id + "_2", texts);
    std::set<std::string> drawn;
    for (const auto& t : texts) drawn.insert(t.text);
    EXPECT_EQ(drawn.count(name), 1u) << id << "_2 does not show the name \"" << name << "\"; it draws: " << [&] {
      std::string all;
      for (const auto& d : drawn) all += "\"" + d + "\" ";
      return all;
    }();
  }
}

}  // namespace
