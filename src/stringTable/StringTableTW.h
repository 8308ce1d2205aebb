#pragma once
// The traditional-Chinese language table (assets/strings/tw.json).

#include "src/stringTable/StringTableMap.h"

namespace stringTable {

class StringTableTW {
 public:
  StringTableTW() = delete;
  // The complete table, built on first use and never changed afterwards.
  static const StringTableMap& stringTable();
};

}  // namespace stringTable
