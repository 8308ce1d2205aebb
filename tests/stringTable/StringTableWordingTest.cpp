// Words that must not come back into a table: a traditional form in the simplified
// table, mainland words in the Taiwan table, and English names that clash with what
// the items are called elsewhere or with how the speakers stand to each other.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "src/stringTable/StringTableEN.h"
#include "src/stringTable/StringTableTW.h"
#include "src/stringTable/StringTableZH.h"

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

}  // namespace
