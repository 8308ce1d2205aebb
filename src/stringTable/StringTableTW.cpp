/*
 * Loads tw.json once, on the first call; a load that throws is retried next call.
 */
#include "src/stringTable/StringTableTW.h"

namespace stringTable {

const StringTableMap& StringTableTW::stringTable() {
  static const StringTableMap table = loadEmbeddedStringTable("tw.json");
  return table;
}

}  // namespace stringTable
