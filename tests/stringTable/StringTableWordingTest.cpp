// Words that must not come back into a table: a traditional form in the simplified
// table, mainland words in the Taiwan table, Taiwan words in the simplified table, and
// English names that clash with what the items are called elsewhere or with how the
// speakers stand to each other. The Chinese story texts keep full-width punctuation.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "src/stringTable/StringTableEN.h"
#include "src/stringTable/StringTableTW.h"
#include "src/stringTable/StringTableZH.h"
#include "tests/stringTable/TableFigures.h"

namespace {

using stringTable::StringTableMap;

// Every text of a table with where it stands ("key" or "key#line").
std::vector<std::pair<std::string, std::string>> textsOf(const StringTableMap& table) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [key, value] : table) {
    if (value.isCaption()) {
      out.emplace_back(key, value.caption());
    } else if (value.isDialogue()) {
      const auto& lines = value.dialogue()->strArray;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        out.emplace_back(key + "#" + std::to_string(i + 1), lines[i].str);
      }
    } else if (value.isNarration()) {
      const auto& pages = *value.narration();
      for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) {
          out.emplace_back(key + "#" + std::to_string(i + 1), *pages[i]);
        }
      }
    }
  }
  return out;
}

std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(stringTableWording, RetiredWordsAppearInNoText) {
  struct Retired {
    const char* language;
    const StringTableMap& (*table)();
    std::string_view word;  // English words are matched regardless of letter case
  };
  const Retired retired[] = {
      {"zh", &stringTable::StringTableZH::stringTable, "合著"},
      {"zh", &stringTable::StringTableZH::stringTable, "录影"},
      {"tw", &stringTable::StringTableTW::stringTable, "螺絲刀"},
      {"tw", &stringTable::StringTableTW::stringTable, "接口"},
      {"en", &stringTable::StringTableEN::stringTable, "opened photo"},
      {"en", &stringTable::StringTableEN::stringTable, "big hammer"},
      {"en", &stringTable::StringTableEN::stringTable, "my boy"},
  };
  for (const auto& r : retired) {
    const bool english = std::string_view(r.language) == "en";
    for (const auto& [where, text] : textsOf(r.table())) {
      const std::string seen = english ? lowerAscii(text) : text;
      EXPECT_EQ(seen.find(r.word), std::string::npos)
          << r.language << " " << where << " holds \"" << r.word << "\": " << text;
    }
  }
}

// Texts given word for word keep their own punctuation; every other Chinese text uses the
// full-width marks, with 「」 in the Taiwan table and “” in the simplified one.
TEST(stringTableWording, ChineseStoryTextsUseFullWidthPunctuation) {
  std::set<std::string_view> fixed;
  for (const auto& f : stringTableTest::kFixedTexts) fixed.insert(f.key);
  const std::string ascii = ",.?!:;\"'()";
  struct Rule {
    const char* language;
    const StringTableMap& (*table)();
    std::vector<std::string> foreignQuotes;
  };
  const Rule rules[] = {
      {"tw", &stringTable::StringTableTW::stringTable, {"“", "”"}},
      {"zh", &stringTable::StringTableZH::stringTable, {"「", "」"}},
  };
  for (const auto& r : rules) {
    for (const auto& [where, text] : textsOf(r.table())) {
      if (fixed.count(where.substr(0, where.find('#')))) continue;
      EXPECT_EQ(text.find_first_of(ascii), std::string::npos) << r.language << " " << where << ": " << text;
      for (const auto& q : r.foreignQuotes)
        EXPECT_EQ(text.find(q), std::string::npos) << r.language << " " << where << " uses " << q << ": " << text;
    }
  }
}

}  // namespace
