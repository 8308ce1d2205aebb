#pragma once
// A dialogue record: the lines of one portrait dialogue, in speaking order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/stringTable/StringItemVO.h"

namespace stringTable {

class StringVO {
 public:
  // With a text the record stands for a one-line caption (see defaultText).
  explicit StringVO(std::optional<std::string> str = std::nullopt);

  // Appends a line. Speaker first, then text, then side (StringItemVO takes the text first).
  void addStr(std::int32_t avatarIndex, std::string str, std::int32_t fangxiang = 1);

  // When set, the record is shown as this caption instead of as a dialogue.
  // The language tables never set it.
  std::optional<std::string> defaultText;
  // The lines; the tables' records hold at least one.
  std::vector<StringItemVO> strArray;
};

}  // namespace stringTable
