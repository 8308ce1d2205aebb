/*
 * Loads en.json once, on the first call; a load that throws is retried next call.
 */
#include "src/stringTable/StringTableEN.h"

namespace stringTable {

const StringTableMap& StringTableEN::stringTable() {
  static const StringTableMap table = loadEmbeddedStringTable("en.json");
  return table;
}

}  // namespace stringTable
