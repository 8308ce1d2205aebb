#pragma once
// Text from outside (an option, a settings line, a script line) made safe to print in a message:
// valid UTF-8 stays as it is, Chinese and every other script included. A control character
// (C0, DEL or C1) becomes an escape (\n, \r, \t, or \xNN, \u0085 for C1), a backslash becomes
// "\\", and each byte that is not part of valid UTF-8 becomes \xNN, so that what is printed
// holds no raw control bytes and no invalid UTF-8, and can be read back to the bytes given.
#include <string>
#include <string_view>

namespace rt {

std::string escaped(std::string_view text);

}  // namespace rt
