#pragma once
// The English language table (assets/strings/en.json).

#include "src/stringTable/StringTableMap.h"

namespace stringTable {

class StringTableEN {
 public:
  StringTableEN() = delete;
  // The complete table, built on first use and never changed afterwards.
  static const StringTableMap& stringTable();
};

}  // namespace stringTable
