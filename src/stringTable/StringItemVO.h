#pragma once
// One line of a dialogue: the text, who speaks it and on which side the portrait stands.

#include <cstdint>
#include <string>

namespace stringTable {

class StringItemVO {
 public:
  // Text first, then speaker, then side (addStr of StringVO takes the speaker first).
  explicit StringItemVO(std::string str, std::int32_t avatarIndex = 0, std::int32_t fangxiang = 1);

  // Speaker index: 0 narrator (no name, no portrait), 1 father, 2 mother, 3 daughter,
  // 4 son, 5 doctor, 6 grandfather, 7 a portrait without a name key.
  std::int32_t avatarIndex = 0;
  // The line, shown as plain text.
  std::string str;
  // Portrait side: 1 is left, any other value is right.
  std::int32_t fangxiang = 1;

  static constexpr std::int32_t SIDE_LEFT = 1;
  static constexpr std::int32_t SPEAKER_NARRATOR = 0;

  bool isLeft() const { return fangxiang == SIDE_LEFT; }
  bool isNarrator() const { return avatarIndex == SPEAKER_NARRATOR; }
};

}  // namespace stringTable
