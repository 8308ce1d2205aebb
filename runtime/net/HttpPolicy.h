#pragma once
// What the HTTP client may reach and trust. Only https addresses are sent; when the allow-list
// is not empty, only to its origins ("https://host" or "https://host:port"). TLS verification is
// always on; caFile adds one trusted certificate authority (a PEM file) to the system's.
#include <string>
#include <vector>

namespace rt {

struct HttpPolicy {
  std::vector<std::string> allowedOrigins;
  std::string caFile;

  // From the settings "ca-file" and "http-allow" (origins separated by commas).
  static HttpPolicy fromSettings();
  // The origin of an https address ("https://host[:port]"), or "" when it is not one.
  static std::string originOf(const std::string& url);
  bool allows(const std::string& url) const;
};

}  // namespace rt
