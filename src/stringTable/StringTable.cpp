/*
 * Looks text keys up in one of three language tables, chosen by country code. The choice lives in
 * one process-wide State that setCountry, pinTable and reset change and getString reads, so a
 * table must be selected before the first lookup. The state holds only a pointer to a table, which
 * is built the first time its code is selected.
 */
#include "src/stringTable/StringTable.h"

#include "src/stringTable/StringTableEN.h"
#include "src/stringTable/StringTableTW.h"
#include "src/stringTable/StringTableZH.h"

namespace stringTable {
namespace {

// active starts null although country already reads zh-cn: the default code selects no table by
// itself.
struct State {
  std::string country{StringTable::COUNTRY_ZH_CN};
  const StringTableMap* active = nullptr;
  bool pinned = false;
};

State& state() {
  static State s;
  return s;
}

// The table a country code selects, or nullptr for a code that selects none.
const StringTableMap* tableFor(std::string_view code) {
  if (code == StringTable::COUNTRY_ZH_CN) {
    return &StringTableZH::stringTable();
  }
  if (code == StringTable::COUNTRY_ZH_TW) {
    return &StringTableTW::stringTable();
  }
  if (code == StringTable::COUNTRY_EN) {
    return &StringTableEN::stringTable();
  }
  return nullptr;
}

}  // namespace

void StringTable::reset() { state() = State{}; }

void StringTable::setCountry(std::string_view code) {
  State& s = state();
  s.country = std::string(code);
  // The code is stored above even when pinned, so country() can name another language than the
  // active table.
  if (s.pinned) return;
  if (const StringTableMap* table = tableFor(code)) {
    s.active = table;
  }
}

void StringTable::pinTable(std::string_view code) {
  const StringTableMap* table = tableFor(code);
  // Checked before the state is touched, so a code that selects no table leaves the earlier choice
  // in place.
  if (table == nullptr) {
    throw std::invalid_argument("no string table for the code '" + std::string(code) + "'");
  }
  State& s = state();
  s.active = table;
  s.pinned = true;
}

const std::string& StringTable::country() { return state().country; }

const StringValue& StringTable::getString(std::string_view key) {
  // Static, so the reference returned for an unknown key outlives the call.
  static const StringValue none;
  const StringTableMap* table = state().active;
  if (table == nullptr) {
    throw std::logic_error(std::string(NO_TABLE_NOTE));
  }
  const auto it = table->find(key);
  return it == table->end() ? none : it->second;
}

const StringTableMap* StringTable::stringTable() { return state().active; }

}  // namespace stringTable
