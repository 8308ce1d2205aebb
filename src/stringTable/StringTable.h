#pragma once
// Text lookup for everything the game shows: captions, dialogue records, narration pages,
// item, room and speaker names and interface messages.
//
// One language table is active for the whole run. The document class picks it once at
// start-up with setCountry(COUNTRY_ZH_TW); getString then looks keys up in it:
//
//   const StringValue& v = StringTable::getString("gameStart");
//   if (const std::string* text = v.captionText()) { /* caption layer, html text */ }
//   else if (v.isDialogue())  { /* dialogue layer: v.dialogue()->strArray */ }
//   else if (v.isNarration()) { /* narration panel: v.narration(), nullopt = page break */ }
//   else                      { /* v.isNone(): the key is not in the table */ }
//
// The returned reference stays valid for the whole run and its contents never change.

#include <stdexcept>
#include <string>
#include <string_view>

#include "src/stringTable/StringTableMap.h"
#include "src/stringTable/StringValue.h"

namespace stringTable {

class StringTable {
 public:
  StringTable() = delete;

  static constexpr std::string_view COUNTRY_ZH_CN = "zh-cn";
  static constexpr std::string_view COUNTRY_ZH_TW = "zh-tw";
  static constexpr std::string_view COUNTRY_EN = "en";

  // Message of the error getString raises while no table is active.
  static constexpr std::string_view NO_TABLE_NOTE = "StringTable: 还没有选择语言表, 请先调用 setCountry.";

  // Stores code as the current country. An exact match of one of the three codes
  // (letter case included) makes that language's table active; any other code
  // leaves the active table (or the lack of one) as it was.
  static void setCountry(std::string_view code);

  // The code given to the last setCountry call, valid or not; "zh-cn" before any call.
  static const std::string& country();

  // The active table's value for key; a value for which isNone() holds when the table
  // has no such key. Throws std::logic_error (NO_TABLE_NOTE) while no table is active.
  static const StringValue& getString(std::string_view key);

  // Test aid for the headless harness, which plays the game with each table: makes code's
  // table active and keeps it so for the rest of the run. setCountry still stores its code but
  // no longer changes the active table. Throws std::invalid_argument for a code that selects
  // no table.
  static void pinTable(std::string_view code);

  // The active table, or nullptr before the first valid setCountry.
  static const StringTableMap* stringTable();

  // Back to the start of a run: "zh-cn" stored, no table active or pinned. The string tables' one
  // piece of process-wide state; test fixtures call it.
  static void reset();
};

}  // namespace stringTable
