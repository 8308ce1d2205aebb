/*
 * Builds one dialogue line, moving the text in and storing speaker and side unchecked.
 */
#include "src/stringTable/StringItemVO.h"

#include <utility>

namespace stringTable {

StringItemVO::StringItemVO(std::string text, std::int32_t speaker, std::int32_t side)
    : avatarIndex(speaker), str(std::move(text)), fangxiang(side) {}

}  // namespace stringTable
