/*
 * Walks the text from the front, one UTF-8 sequence at a time: a helper measures the sequence, and
 * its length decides whether the bytes are copied or written as an escape. Every pass removes at
 * least one byte, so the loop ends on any input, and empty text gives an empty string.
 */
#include "runtime/core/escaped.h"

#include <cstdint>
#include <cstdio>

namespace rt {
namespace {

// The length of the valid UTF-8 sequence at the start of `s` (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t sequenceLength(std::string_view s) {
  // The cast keeps bytes from 0x80 up positive where char is signed; the range tests below rely on
  // it.
  auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t b = at(0);
  std::size_t n = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) n = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Size is tested first, so a sequence cut off at the end of the text is never read past it.
  if (s.size() < n || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  return n;
}

std::string hexByte(const char* form, unsigned value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, form, value);
  return buf;
}

}  // namespace

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t n = sequenceLength(text);
    const auto b = static_cast<std::uint8_t>(text[0]);
    if (n == 0) {
      out += hexByte("\\x%02X", b);
      // Only one byte is dropped, so decoding resumes at the next: E4 B8 41 gives \xE4\xB8A.
      text.remove_prefix(1);
      continue;
    }
    if (n == 1) {
      if (b == '\\') out += "\\\\";
      else if (b == '\n') out += "\\n";
      else if (b == '\r') out += "\\r";
      else if (b == '\t') out += "\\t";
      else if (b < 0x20 || b == 0x7F) out += hexByte("\\x%02X", b);
      else out += static_cast<char>(b);
    } else if (n == 2 && b == 0xC2 && static_cast<std::uint8_t>(text[1]) < 0xA0) {
      // After the lead byte C2 the second byte equals the code point: C2 85 is U+0085.
      out += hexByte("\\u%04X", static_cast<std::uint8_t>(text[1]));  // C1: U+0080 to U+009F
    } else {
      out.append(text.substr(0, n));
    }
    text.remove_prefix(n);
  }
  return out;
}

}  // namespace rt
