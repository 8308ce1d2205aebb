#pragma once
// The look of a text field's characters: font, size, colour, weight and alignment.
#include <cstdint>
#include <string>

namespace rt {

struct TextFormat {
  std::string font = "sans";
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  enum class Align { Left, Center, Right } align = Align::Left;
};

}  // namespace rt
