#pragma once
// The simplified-Chinese language table (assets/strings/zh.json).

#include "src/stringTable/StringTableMap.h"

namespace stringTable {

class StringTableZH {
 public:
  StringTableZH() = delete;
  // The complete table, built on first use and never changed afterwards.
  static const StringTableMap& stringTable();
};

}  // namespace stringTable
