// Text quoted in a message: valid UTF-8 as it is, control bytes and broken UTF-8 escaped.
#include <gtest/gtest.h>

#include "runtime/core/escaped.h"

namespace {

TEST(Escaped, KeepsValidTextAndEscapesControlBytesAndInvalidUtf8) {
  struct Row {
    std::string in, out;
  };
  const std::vector<Row> rows = {
      {"plain words = 1", "plain words = 1"},
      {"正在與服務器通信", "正在與服務器通信"},  // three-byte sequences
      {"é ё 😀", "é ё 😀"},                        // two and four bytes
      {"a\x1b[31mred", "a\\x1B[31mred"},         // a terminal escape
      {"\n\r\t", "\\n\\r\\t"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"del\x7f", "del\\x7F"},
      {"back\\slash", "back\\\\slash"},  // so an escape in the input cannot pass for one of ours
      {"c1\xc2\x9b", "c1\\u009B"},       // U+009B, a control in UTF-8 too
      {"nbsp\xc2\xa0", "nbsp\xc2\xa0"},  // U+00A0, the first after the C1 controls
      {"bad\xff", "bad\\xFF"},
      {"cut\xe6\xad", "cut\\xE6\\xAD"},                    // a sequence cut short
      {"over\xc0\xaf", "over\\xC0\\xAF"},                  // an overlong '/'
      {"sur\xed\xa0\x80", "sur\\xED\\xA0\\x80"},           // a surrogate
      {"big\xf4\x90\x80\x80", "big\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
      {"lone\x80", "lone\\x80"},
  };
  for (const auto& row : rows) EXPECT_EQ(rt::escaped(row.in), row.out) << row.out;
}

}  // namespace
