/*
 * Rewrites an error text word by word, putting bracketed markers in place of web addresses, query
 * strings and credential values. playerSafeErrorText splits at blanks, copies them unchanged and
 * passes each word to cleanWord. One hideNext flag lives across those calls, so words must be
 * handled in order: a scheme word sets it and the following word uses it up.
 */
#include "src/shell/QuenfoldErrorText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Parameter names whose values are credentials.
bool isSecretName(std::string_view name) {
  static constexpr std::array<std::string_view, 10> names{
      "access_token", "refresh_token", "token", "client_secret", "secret",
      "code",         "password",      "auth",  "authorization", "client_id"};
  std::string n = lower(name);
  return std::find(names.begin(), names.end(), n) != names.end();
}

// One blank-separated word, rewritten.
std::string cleanWord(const std::string& word, bool& hideNext) {
  std::string l = lower(word);
  // "Authorization: Bearer <token>", "Bearer <token>": the scheme shows, the credential not.
  if (l == "bearer" || l == "basic" || l == "authorization:") {
    hideNext = true;
    return word;
  }
  // Comes after the scheme test, so in "Authorization: Bearer abc" the word Bearer stays visible
  // and sets the flag again, and abc becomes "[hidden]".
  if (hideNext) {
    hideNext = false;
    return "[hidden]";
  }
  if (word.find("://") != std::string::npos || l.rfind("www.", 0) == 0) return "[address]";
  // An '=' must follow the '?': "page?id=3" gives "page[query]", while "why?" passes through the
  // pair loop unchanged.
  std::size_t q = word.find('?');
  if (q != std::string::npos && word.find('=', q) != std::string::npos) return word.substr(0, q) + "[query]";
  // name=value pairs, possibly joined by '&'
  std::string out;
  std::size_t start = 0;
  while (start <= word.size()) {
    std::size_t amp = word.find('&', start);
    std::string part = word.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    std::size_t eq = part.find('=');
    if (eq != std::string::npos && isSecretName(part.substr(0, eq)))
      part = part.substr(0, eq + 1) + "[hidden]";
    out += part;
    if (amp == std::string::npos) break;
    out += '&';
    start = amp + 1;
  }
  return out;
}

}  // namespace

std::string playerSafeErrorText(const std::string& text) {
  std::string out;
  std::string word;
  bool hideNext = false;
  auto flush = [&] {
    // Empty words are skipped, so repeated blanks do not use up hideNext.
    if (!word.empty()) out += cleanWord(word, hideNext);
    word.clear();
  };
  for (char c : text) {
    if (isSpace(c)) {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

