#pragma once
// A number as debug text: the shortest decimal that reads back as the same value, with no
// trailing ".0" ("1", "0.5", "0.4", "-2").
#include <string>

namespace tools {

std::string numberToString(double value);

}  // namespace tools
