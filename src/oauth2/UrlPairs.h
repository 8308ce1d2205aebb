#pragma once
// URL-encoded name=value pairs: building a query or form body, reading one back, and cutting a
// visited address into its page and its pairs. '+' is kept as it is (tokens may hold one).
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace oauth2 {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes every byte outside A-Z a-z 0-9 - _ . ~
std::string urlEncode(const std::string& s);
// "a=1&b=2", in the pairs' order.
std::string encodePairs(const Pairs& pairs);
// Reads "a=1&b=2"; throws std::invalid_argument on a piece that is not name=value or on a bad
// escape. The empty text gives no pairs.
Pairs decodePairs(const std::string& text);

// The value of the first pair with the name, or none.
std::optional<std::string> valueOf(const Pairs& pairs, const std::string& name);
// Sets the pair's value (the first of that name), or adds it at the end.
void setPair(Pairs& pairs, const std::string& name, const std::string& value);

struct Location {
  std::string page;
  std::optional<std::string> rest;  // what came after the separator, if anything did
};
// When "?" occurs after the first character the address is cut at every "?", otherwise at every
// "#"; the first piece is the page and the second (if any) the pairs.
Location splitLocation(const std::string& location);

}  // namespace oauth2
