// Lookup through the StringTable facade, and the dialogue records it hands out.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringTableMap.h"
#include "src/stringTable/StringVO.h"

namespace {

using stringTable::StringItemVO;
using stringTable::StringTable;
using stringTable::StringValue;
using stringTable::StringVO;

// Readers only ever get const access to what the table holds.
static_assert(std::is_same_v<decltype(StringTable::getString("")), const StringValue&>);
// The pointee is const as well, so a caller that copies the shared pointer and keeps it still
// cannot change the shared record.
static_assert(std::is_same_v<decltype(StringTable::getString("").dialogue()), const std::shared_ptr<const StringVO>&>);
static_assert(std::is_same_v<decltype(StringTable::getString("").narration()),
                             const std::shared_ptr<const stringTable::NarrationPages>&>);

TEST(stringTableLookup, LookupBeforeAnyValidCodeRaisesTheNote) {
    // Choosing English first gives reset() something to undo: both the table and the country must
    // go back to their starting values.
    StringTable::setCountry(StringTable::COUNTRY_EN);
    StringTable::reset();  // as at the start of a run
    EXPECT_EQ(StringTable::stringTable(), nullptr);
    EXPECT_EQ(StringTable::country(), "zh-cn");
    // The upper-case code is stored as the country but selects no table, so the lookup below still
    // raises the error.
    StringTable::setCountry("ZH-CN");
    EXPECT_EQ(StringTable::country(), "ZH-CN");
    try {
        StringTable::getString("common_save");
        FAIL() << "no error raised";
    } catch (const std::logic_error& e) {
        // what() gives a char pointer; the std::string on the other side makes this compare the
        // text and not two addresses.
        EXPECT_EQ(e.what(), std::string(StringTable::NO_TABLE_NOTE));
    }
}

TEST(stringTableLookup, OnlyTheThreeExactCodesSwitchTheTable) {
    struct Step {
        const char* code;
        const char* save;  // "common_save" afterwards
    };
    // The steps build on each other: a refused code leaves the table of the step before in use.
    // After "english" the simplified text is therefore still there from "zh-cn".
    const Step steps[] = {
        {"en", "Saved"}, {"", "Saved"},      {"ZH-TW", "Saved"},      {"zh-tw ", "Saved"},
        {"zh-tw", "保存完畢"}, {"zh-cn", "保存完毕"}, {"english", "保存完毕"},
    };
    for (const auto& step : steps) {
        StringTable::setCountry(step.code);
        // country() repeats even a refused code, so it does not tell which table is in use.
        EXPECT_EQ(StringTable::country(), step.code);
        EXPECT_EQ(StringTable::getString("common_save").caption(), step.save) << "after \"" << step.code << "\"";
    }
}

TEST(stringTableLookup, APinnedTableOutlastsTheGamesOwnChoiceUntilReset) {
    EXPECT_THROW(StringTable::pinTable("ZH-TW"), std::invalid_argument);
    EXPECT_EQ(StringTable::stringTable(), nullptr) << "a refused code pins nothing";
    StringTable::pinTable(StringTable::COUNTRY_EN);
    StringTable::setCountry(StringTable::COUNTRY_ZH_TW);  // as the game does at start-up
    // While a table is pinned, setCountry still changes the reported country but not the table, so
    // the two disagree here on purpose: zh-tw is reported and the caption stays English.
    EXPECT_EQ(StringTable::country(), "zh-tw");
    EXPECT_EQ(StringTable::getString("common_save").caption(), "Saved");
    // reset() also lifts the pin, so the same setCountry call now switches the table.
    StringTable::reset();
    StringTable::setCountry(StringTable::COUNTRY_ZH_TW);
    EXPECT_EQ(StringTable::getString("common_save").caption(), "保存完畢");
}

TEST(stringTableLookup, UnknownKeyGivesNoValueDistinctFromEmptyTextAndPageBreak) {
    StringTable::setCountry(StringTable::COUNTRY_EN);
    for (const char* key : {"no_such_key", "", "COMMON_SAVE", "item_name_205"}) {
        const StringValue& value = StringTable::getString(key);
        // An unknown key gives a reference to a value of no kind and does not throw. The error
        // comes when caption() is asked of it, while captionText() answers with null and can be
        // used as a test.
        EXPECT_TRUE(value.isNone()) << key;
        EXPECT_FALSE(value.isCaption() || value.isDialogue() || value.isNarration()) << key;
        EXPECT_EQ(value.captionText(), nullptr) << key;
        EXPECT_THROW(value.caption(), std::bad_variant_access);
    }
    // A real page break is an empty entry inside a page list, not the absent value.
    const auto& pages = *StringTable::getString("map_goto_7").narration();
    ASSERT_EQ(pages.size(), 15u);
    // Index 6 is the break, so six lines stand before it and eight after it in the list of 15.
    EXPECT_FALSE(pages[6].has_value());
}

TEST(stringTableLookup, EveryLookupGivesTheSameRecord) {
    StringTable::setCountry(StringTable::COUNTRY_ZH_TW);
    const StringValue& first = StringTable::getString("gameStart");
    const StringValue& second = StringTable::getString("gameStart");
    // The addresses are compared, not the contents: a lookup must hand out the stored value and
    // not a fresh copy.
    EXPECT_EQ(&first, &second);
    ASSERT_TRUE(first.isDialogue());
    EXPECT_EQ(first.dialogue().get(), second.dialogue().get());
    EXPECT_EQ(first.dialogue()->strArray.size(), 6u);
    EXPECT_EQ(StringTable::getString("map1_over").narration().get(),
              StringTable::getString("map1_over").narration().get());
    // Dialogues go to the dialogue layer, captions to the caption layer.
    EXPECT_EQ(first.captionText(), nullptr);
    EXPECT_EQ(*StringTable::getString("house_name_1").captionText(), "臥室");
}

TEST(stringTableStringVO, AddStrTakesTheSpeakerFirstAndTheLineTheTextFirst) {
    StringVO record;
    EXPECT_FALSE(record.defaultText.has_value());
    // The side is left out here and becomes 1. addStr takes speaker, text, side, whereas the
    // StringItemVO constructor below takes text, speaker, side.
    record.addStr(2, "mother, left");
    record.addStr(6, "grandfather, right", 2);
    ASSERT_EQ(record.strArray.size(), 2u);
    EXPECT_EQ(record.strArray[0].avatarIndex, 2);
    EXPECT_EQ(record.strArray[0].str, "mother, left");
    EXPECT_EQ(record.strArray[0].fangxiang, 1);
    EXPECT_EQ(record.strArray[1].avatarIndex, 6);
    EXPECT_EQ(record.strArray[1].fangxiang, 2);

    // With the text alone, the speaker becomes 0 and the side 1.
    const StringItemVO plain("narrator line");
    EXPECT_EQ(plain.avatarIndex, 0);
    EXPECT_EQ(plain.fangxiang, 1);
    const StringItemVO full("son, right", 4, 2);
    EXPECT_EQ(full.str, "son, right");
    EXPECT_EQ(full.avatarIndex, 4);
    EXPECT_EQ(full.fangxiang, 2);
}

TEST(stringTableStringVO, OnlySideOneIsLeft) {
    EXPECT_TRUE(StringItemVO("a", 1, 1).isLeft());
    EXPECT_FALSE(StringItemVO("b", 1, 2).isLeft());
    // Side 0 is not left either: the check is for exactly 1, not for anything other than 2.
    EXPECT_FALSE(StringItemVO("c", 1, 0).isLeft());
}

TEST(stringTableStringVO, RecordWithDefaultTextShowsAsCaption) {
    // A record built from one string holds it as its default text. It stays a dialogue by kind,
    // yet captionText() returns that text, where a dialogue without one, such as gameStart, gives
    // null.
    const StringValue value(std::make_shared<const StringVO>("one line"));
    ASSERT_TRUE(value.isDialogue());
    ASSERT_NE(value.captionText(), nullptr);
    EXPECT_EQ(*value.captionText(), "one line");
}

TEST(stringTableFile, ReadsTheThreeKinds) {
    const auto table = stringTable::parseStringTable(R"({
        "captions": {"c": " blank "},
        "dialogues": {"d": [{"speaker": 0, "side": 0, "text": "x"}, {"speaker": 7, "side": 1, "text": "y"}]},
        "narrations": {"n": ["a", null, "b"]}})");
    // The three sections end up in one map, so a key has to be unique across all of them; the last
    // entry of the malformed list below breaks that rule.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("c").caption(), " blank ");
    const auto& lines = table.at("d").dialogue()->strArray;
    // "speaker" fills avatarIndex and "side" fills fangxiang.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].avatarIndex, 7);
    EXPECT_EQ(lines[1].str, "y");
    const auto& pages = *table.at("n").narration();
    ASSERT_EQ(pages.size(), 3u);
    // A JSON null becomes an empty entry, which is a page break, and keeps its place in the list.
    EXPECT_FALSE(pages[1].has_value());
    EXPECT_EQ(pages[2], "b");
}

TEST(stringTableFile, RejectsMalformedFiles) {
    // Each entry breaks one rule: the text must be JSON with an object at the top, a section must
    // be an object, a dialogue needs at least one line, each line needs its side and its text, and
    // a page is a string or null.
    const char* bad[] = {
        "not json",
        "[]",
        R"({"captions": []})",
        R"({"captions": {"k": 1}})",
        R"({"dialogues": {"k": []}})",
        R"({"dialogues": {"k": [{"speaker": 1, "text": "no side"}]}})",
        R"({"dialogues": {"k": [{"speaker": 1, "side": 1}]}})",
        R"({"narrations": {"k": ["a", 3]}})",
        R"({"captions": {"k": "a"}, "narrations": {"k": ["a"]}})",
    };
    for (const char* json : bad) {
        EXPECT_THROW(stringTable::parseStringTable(json), std::runtime_error) << json;
    }
    EXPECT_THROW(stringTable::loadEmbeddedStringTable("xx.json"), std::runtime_error);
}

}  // namespace
