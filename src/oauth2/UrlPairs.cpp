/*
 * Turns name=value pairs into percent-encoded text and back, and splits an address in two.
 * Decoding cuts at '&' and '=' before it unescapes, so a separator encoded inside a value survives
 * the round trip. Pairs form an ordered list searched from the front: a name may occur twice, and
 * lookups and updates then touch the first one.
 */
#include "src/oauth2/UrlPairs.h"

#include <cctype>
#include <stdexcept>

namespace oauth2 {
namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string urlDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both hex digits must lie inside the text: "%41" passes with i + 2 = 2 below size 3 and gives
    // 'A', while "%4" has 2 >= 2 and throws.
    if (i + 2 >= s.size()) throw std::invalid_argument("a pair holds a cut escape");
    int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("a pair holds a bad escape");
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::vector<std::string> cut(const std::string& s, char sep) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    auto at = s.find(sep, start);
    // Empty pieces are kept, so n separators give n + 1 pieces and the result holds at least one,
    // which splitLocation relies on for pieces[0].
    pieces.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}
}  // namespace

std::string urlEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // As unsigned char, bytes above 127 stay non-negative, which std::isalnum and the two hex
  // indexes need.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string encodePairs(const Pairs& pairs) {
  std::string out;
  for (const auto& [k, v] : pairs) {
    if (!out.empty()) out += '&';
    out += urlEncode(k) + "=" + urlEncode(v);
  }
  return out;
}

Pairs decodePairs(const std::string& text) {
  Pairs pairs;
  if (text.empty()) return pairs;
  for (const auto& piece : cut(text, '&')) {
    auto eq = piece.find('=');
    // Only the first '=' divides: "a=b=c" gives the value "b=c" and "a=" an empty value. An empty
    // piece, as in "a=1&&b=2", throws.
    if (eq == std::string::npos || eq == 0) throw std::invalid_argument("a piece of the address is not name=value");
    pairs.emplace_back(urlDecode(piece.substr(0, eq)), urlDecode(piece.substr(eq + 1)));
  }
  return pairs;
}

std::optional<std::string> valueOf(const Pairs& pairs, const std::string& name) {
  for (const auto& [k, v] : pairs)
    if (k == name) return v;
  return std::nullopt;
}

void setPair(Pairs& pairs, const std::string& name, const std::string& value) {
  for (auto& [k, v] : pairs)
    if (k == name) {
      v = value;
      return;
    }
  pairs.emplace_back(name, value);
}

Location splitLocation(const std::string& location) {
  // A leading '?' does not count, so "?a=1" is cut at '#' and stays whole as the page. Of
  // "p?a=1?b=2" only "p" and "a=1" are kept.
  bool query = location.size() > 1 && location.find('?', 1) != std::string::npos;
  auto pieces = cut(location, query ? '?' : '#');
  Location l;
  l.page = pieces[0];
  if (pieces.size() > 1) l.rest = pieces[1];
  return l;
}

}  // namespace oauth2
