/*
 * Turns a double into text, settling NaN, infinities and zero by hand and leaving the rest to
 * std::to_chars.
 */
#include "src/tools/utils/numberToString.h"

#include <charconv>
#include <cmath>

namespace tools {

std::string numberToString(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  // The shortest form of a double needs at most 24 characters.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace tools
