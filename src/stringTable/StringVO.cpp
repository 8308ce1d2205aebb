/*
 * Builds a dialogue record, appending lines in call order and constructing each one inside the
 * vector.
 */
#include "src/stringTable/StringVO.h"

#include <utility>

namespace stringTable {

StringVO::StringVO(std::optional<std::string> str) : defaultText(std::move(str)) {}

void StringVO::addStr(std::int32_t avatarIndex, std::string str, std::int32_t fangxiang) {
  strArray.emplace_back(std::move(str), avatarIndex, fangxiang);
}

}  // namespace stringTable
