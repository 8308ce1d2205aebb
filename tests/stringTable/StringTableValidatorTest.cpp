// One validator over the three language tables: every key with its kind and shape, the
// stated totals, the word-for-word texts, and the placement of colour tags and
// zero-width spaces.

#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "src/stringTable/StringTableEN.h"
#include "src/stringTable/StringTableTW.h"
#include "src/stringTable/StringTableZH.h"
#include "tests/stringTable/TableFigures.h"

namespace {

using stringTable::StringTableMap;
using stringTable::StringValue;
using namespace stringTableTest;

// Checks the three language tables against the figures in TableFigures.h and the totals written
// here. Language pairs a name with the function that returns a table, so the tests can loop over
// kLanguages and apply the same checks to each. Two helpers carry much of the work: shapeOf
// reduces a value to a short string, so that whole tables can be compared as maps, and allTexts
// flattens captions, dialogue lines and pages into one list. Each text in that list carries its
// place, which the failure messages report.
struct Language {
    const char* name;
    const StringTableMap& (*table)();
};

// The order matters: FixedTextsAreWordForWord pairs want[i] with kLanguages[i], so its array has
// to list the languages in the same order.
const std::array<Language, 3> kLanguages{{
    {"tw", &stringTable::StringTableTW::stringTable},
    {"zh", &stringTable::StringTableZH::stringTable},
    {"en", &stringTable::StringTableEN::stringTable},
}};

// One text of a table and where it stands: "key" for a caption, "key#n" for line n
// (from 1) of a dialogue or entry n of a narration list.
struct TextAt {
    std::string where;
    std::string key;
    // Points into the table and owns nothing, so it is valid only as long as the table's entry is.
    const std::string* text;
};

std::vector<TextAt> allTexts(const StringTableMap& table) {
    std::vector<TextAt> out;
    for (const auto& [key, value] : table) {
        if (value.isCaption()) {
            out.push_back({key, key, &value.caption()});
        } else if (value.isDialogue()) {
            const auto& lines = value.dialogue()->strArray;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                out.push_back({key + "#" + std::to_string(i + 1), key, &lines[i].str});
            }
        } else if (value.isNarration()) {
            const auto& pages = *value.narration();
            for (std::size_t i = 0; i < pages.size(); ++i) {
                // A page break has no text and is skipped, but it still uses up a number: the list
                // "a", break, "b" under key n gives n#1 and n#3.
                if (pages[i]) {
                    out.push_back({key + "#" + std::to_string(i + 1), key, &*pages[i]});
                }
            }
        }
    }
    return out;
}

// A key's shape as text: "caption", "dialogue 11 22 ...", or "narration n/b" (n entries,
// break after b lines).
std::string shapeOf(const StringValue& value) {
    if (value.isCaption()) {
        return "caption";
    }
    if (value.isDialogue()) {
        std::string codes;
        for (const auto& line : value.dialogue()->strArray) {
            // Speaker 2 on side 1 adds "21". The two numbers stay distinguishable because the
            // speakers run from 0 to 7 and the sides from 0 to 2, one digit each.
            codes += (codes.empty() ? "" : " ") + std::to_string(line.avatarIndex) + std::to_string(line.fangxiang);
        }
        return "dialogue " + codes;
    }
    if (value.isNarration()) {
        const auto& pages = *value.narration();
        std::string breaks;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i]) {
                // The break's index equals the number of entries before it: 15 entries with the
                // break at index 6 give "narration 15/6". A second break would add another "/"
                // part, which no expected shape has.
                breaks += "/" + std::to_string(i);
            }
        }
        return "narration " + std::to_string(pages.size()) + breaks;
    }
    return "none";
}

// Has to build its strings in exactly the form shapeOf uses, since the two maps are compared as
// they are.
std::map<std::string, std::string> expectedShapes() {
    std::map<std::string, std::string> shapes;
    for (std::string_view key : kCaptionKeys) {
        shapes[std::string(key)] = "caption";
    }
    for (const auto& d : kDialogues) {
        shapes[std::string(d.key)] = "dialogue " + std::string(d.codes);
    }
    for (const auto& n : kNarrations) {
        shapes[std::string(n.key)] = "narration " + std::to_string(n.entries) + "/" + std::to_string(n.linesBeforeBreak);
    }
    return shapes;
}

std::map<std::string, std::string> shapesOf(const StringTableMap& table) {
    std::map<std::string, std::string> shapes;
    for (const auto& [key, value] : table) {
        shapes[key] = shapeOf(value);
    }
    return shapes;
}

TEST(stringTableValidator, KeysKindsAndShapesMatchTheFiguresInEveryLanguage) {
    const auto expected = expectedShapes();
    // This is 207 captions, 95 dialogues and 4 narrations. A key listed twice in the figures would
    // collapse into one map entry and bring the count below 306.
    ASSERT_EQ(expected.size(), 306u);
    for (const auto& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        const StringTableMap& table = lang.table();
        // Comparing whole maps catches a missing or an extra key as well as a changed shape.
        EXPECT_EQ(shapesOf(table), expected);
        for (const auto& [key, value] : table) {
            EXPECT_TRUE(std::regex_match(key, std::regex("[A-Za-z0-9_]+"))) << key;
            if (value.isDialogue()) {
                // A dialogue with a default text would also be shown as a caption, so none in the
                // tables may have one.
                EXPECT_FALSE(value.dialogue()->defaultText.has_value()) << key;
            }
        }
    }
    EXPECT_EQ(shapesOf(kLanguages[0].table()), shapesOf(kLanguages[1].table()));
    EXPECT_EQ(shapesOf(kLanguages[0].table()), shapesOf(kLanguages[2].table()));
}

TEST(stringTableValidator, TotalsMatchTheStatedFigures) {
    // Each of the two maps adds up to the 464 lines checked below, for example 1 + 307 + 156 for
    // the sides. A change to one figure needs a matching change to the others.
    const std::map<int, int> speakers{{0, 50}, {1, 163}, {2, 140}, {3, 33}, {4, 9}, {5, 8}, {6, 57}, {7, 4}};
    const std::map<int, int> sides{{0, 1}, {1, 307}, {2, 156}};
    for (const auto& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        int captions = 0, dialogues = 0, lines = 0, narrations = 0, entries = 0, breaks = 0;
        std::map<int, int> bySpeaker, bySide;
        for (const auto& [key, value] : lang.table()) {
            if (value.isCaption()) {
                ++captions;
            } else if (value.isDialogue()) {
                ++dialogues;
                for (const auto& line : value.dialogue()->strArray) {
                    ++lines;
                    // A speaker not seen before gets a new entry starting at zero, so an
                    // unexpected number makes the map comparison fail and is not lost.
                    ++bySpeaker[line.avatarIndex];
                    ++bySide[line.fangxiang];
                }
            } else if (value.isNarration()) {
                ++narrations;
                for (const auto& entry : *value.narration()) {
                    ++entries;
                    breaks += entry ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(lang.table().size(), 306u);
        EXPECT_EQ(captions, 207);
        EXPECT_EQ(dialogues, 95);
        EXPECT_EQ(lines, 464);
        EXPECT_EQ(bySpeaker, speakers);
        EXPECT_EQ(bySide, sides);
        EXPECT_EQ(narrations, 4);
        EXPECT_EQ(entries, 53);
        EXPECT_EQ(breaks, 4);
    }
}

TEST(stringTableValidator, FixedTextsAreWordForWord) {
    for (const auto& fixed : kFixedTexts) {
        const std::array<std::string_view, 3> want{fixed.tw, fixed.zh, fixed.en};
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            SCOPED_TRACE(std::string(kLanguages[i].name) + " " + std::string(fixed.key));
            const auto it = kLanguages[i].table().find(fixed.key);
            // A missing key has to end the test here, because the iterator is dereferenced next.
            ASSERT_NE(it, kLanguages[i].table().end());
            const StringValue& value = it->second;
            // A dialogue is judged by its first line alone. The remaining kinds go to caption(),
            // which throws for a value that is not a caption, so a narration key cannot be listed
            // among the fixed texts.
            const std::string& text = value.isDialogue() ? value.dialogue()->strArray.at(0).str : value.caption();
            EXPECT_EQ(text, want[i]);
        }
    }
}

// The colour of every tagged text in a table, after checking that each "<" opens or closes
// a tag of the one allowed form, that tags pair up without nesting, and that no "&" occurs.
std::map<std::string, std::set<std::string>> colourTags(const StringTableMap& table) {
    // Blanks around the equals sign, single quotes and upper-case hex digits are all required; a
    // tag spelt in another way is reported as a stray "<".
    static const std::regex open("<font color = '#([0-9A-F]{6})'>");
    static const std::string close = "</font>";
    std::map<std::string, std::set<std::string>> colours;
    for (const auto& at : allTexts(table)) {
        const std::string& text = *at.text;
        EXPECT_EQ(text.find('&'), std::string::npos) << at.where;
        bool inside = false;
        // Visits each "<" in turn. The inside flag makes opening and closing tags alternate, so a
        // nested opening and a closing without an opening both end in the failure branch.
        for (std::size_t pos = text.find('<'); pos != std::string::npos; pos = text.find('<', pos + 1)) {
            std::smatch m;
            const std::string rest = text.substr(pos);
            // match_continuous ties the match to the start of rest, which is this "<". Without it
            // a stray "<" would pass whenever a correct tag came later in the text.
            if (!inside && std::regex_search(rest, m, open, std::regex_constants::match_continuous)) {
                // A place gets an entry only when a tag opens there, so a table without tags gives
                // an empty map.
                colours[at.where].insert("#" + m[1].str());
                inside = true;
            } else if (inside && rest.compare(0, close.size(), close) == 0) {
                inside = false;
            } else {
                ADD_FAILURE() << "stray or misplaced '<' in " << at.where << ": " << text;
            }
        }
        EXPECT_FALSE(inside) << "unclosed tag in " << at.where;
    }
    return colours;
}

TEST(stringTableValidator, ColourTagsStandOnlyWhereGivenInTheirExactForm) {
    using Colours = std::map<std::string, std::set<std::string>>;
    // The same three captions are tagged in the Taiwan and the English table, each table with its
    // own colour.
    auto misses = [](const char* colour) {
        return Colours{{"mama_noJiefeng", {colour}}, {"mama_noYan", {colour}}, {"mama_noDong", {colour}}};
    };
    Colours en = misses("#AA4488");
    for (const char* card : {"house7_taluo1", "house7_taluo2", "house7_taluo3", "house7_taluo4"}) {
        en[card] = {"#00AA00"};
    }
    EXPECT_EQ(colourTags(stringTable::StringTableTW::stringTable()), misses("#AA0088"));
    EXPECT_EQ(colourTags(stringTable::StringTableZH::stringTable()), Colours{});
    EXPECT_EQ(colourTags(stringTable::StringTableEN::stringTable()), en);
}

TEST(stringTableValidator, ZeroWidthSpacesStandOnlyWhereGiven) {
    // This character takes three bytes in UTF-8, so a pair spans 2 * 3 = 6 bytes; the positions
    // below count bytes, not characters.
    static const std::string zwsp = "\u200B";
    const std::set<std::string> traditional{"gameWin#7", "gameWin#28", "h2_damen4#5", "house1_1_chuangdan",
                                            "house7_feiji"};
    for (const auto& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        std::set<std::string> found;
        for (const auto& at : allTexts(lang.table())) {
            const std::string& text = *at.text;
            const std::size_t first = text.find(zwsp);
            if (first == std::string::npos) {
                continue;
            }
            found.insert(at.where);
            // A text may hold a single pair, with something before and after it. For a pair at
            // byte 12, the search for another starts at byte 18, and the text must be longer than
            // 18 bytes.
            EXPECT_GT(first, 0u) << at.where;
            EXPECT_EQ(text.compare(first, 2 * zwsp.size(), zwsp + zwsp), 0) << "not a pair in " << at.where;
            EXPECT_EQ(text.find(zwsp, first + 2 * zwsp.size()), std::string::npos) << "more than a pair in " << at.where;
            EXPECT_LT(first + 2 * zwsp.size(), text.size()) << "pair at the end of " << at.where;
        }
        // The listed places apply to the Taiwan table; the other two must have no such character
        // at all.
        EXPECT_EQ(found, std::string(lang.name) == "tw" ? traditional : std::set<std::string>{});
    }
}

TEST(stringTableValidator, EveryTextIsWritten) {
    for (const auto& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        for (const auto& at : allTexts(lang.table())) {
            // Page breaks never reach this check, since allTexts leaves them out; an empty string
            // in their place would fail.
            EXPECT_FALSE(at.text->empty()) << at.where;
        }
    }
}

}  // namespace
