#pragma once
// Key codes the game reads.

namespace rt {

struct Keyboard {
  static constexpr unsigned BACK = 0x01000016;
  static constexpr unsigned ESCAPE = 27;
  static constexpr unsigned ENTER = 13;
  static constexpr unsigned SPACE = 32;
};

}  // namespace rt
