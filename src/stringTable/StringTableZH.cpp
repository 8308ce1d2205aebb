/*
 * Loads zh.json once, on the first call; a load that throws is retried next call.
 */
#include "src/stringTable/StringTableZH.h"

namespace stringTable {

const StringTableMap& StringTableZH::stringTable() {
  static const StringTableMap table = loadEmbeddedStringTable("zh.json");
  return table;
}

}  // namespace stringTable
