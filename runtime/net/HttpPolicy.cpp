/*
 * Decides which addresses may be requested by reducing each to a lower-case https origin and
 * looking that up in the allow-list. fromSettings() and allows() both go through originOf(), so a
 * configured entry and a requested address are normalised the same way before they are compared.
 * An empty origin means the address is refused.
 */
#include "runtime/net/HttpPolicy.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/Trace.h"
#include "runtime/services/Settings.h"

namespace rt {
namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  auto e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}
}  // namespace

HttpPolicy HttpPolicy::fromSettings() {
  HttpPolicy p;
  auto& s = Settings::instance();
  p.caFile = s.get("ca-file", "");
  std::string list = s.get("http-allow", "");
  std::size_t start = 0;
  // A trailing comma leaves start equal to the size and gives one last empty item, which is
  // skipped without a trace.
  while (start <= list.size()) {
    auto comma = list.find(',', start);
    auto item = trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // "host[:port]" alone means its https origin.
    if (!item.empty() && item.find("://") == std::string::npos) item = "https://" + item;
    if (auto origin = originOf(item); !origin.empty()) p.allowedOrigins.push_back(origin);
    else if (!item.empty()) trace("http: ignored an allow-list entry that is no https origin");
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return p;
}

std::string HttpPolicy::originOf(const std::string& url) {
  std::string scheme = "https://";
  if (lower(url.substr(0, scheme.size())) != scheme) return "";
  auto end = url.find_first_of("/?#", scheme.size());
  std::string authority = url.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
  // Text before an '@' is user information, not the host, so such an address gets no origin.
  if (authority.empty() || authority.find('@') != std::string::npos) return "";
  return scheme + lower(authority);
}

bool HttpPolicy::allows(const std::string& url) const {
  auto origin = originOf(url);
  if (origin.empty()) return false;
  if (allowedOrigins.empty()) return true;
  return std::find(allowedOrigins.begin(), allowedOrigins.end(), origin) != allowedOrigins.end();
}

}  // namespace rt
