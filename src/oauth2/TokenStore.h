#pragma once
// The client's token store: the local record "orvek/oauth2/v1" (store path "/") with one entry
// per client id holding "record_in" (when the entry was written, whole seconds since 1970, kept
// as a 64-bit number), "access_token" and "expires_in". The token itself lies in the credential
// store; the record only says that one is held there.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace oauth2 {

class TokenStore {
 public:
  static constexpr const char* RECORD = "orvek/oauth2/v1";
  static constexpr const char* PATH = "/";

  struct Entry {
    std::int64_t record_in = 0;
    std::optional<std::string> access_token;
    nlohmann::json expires_in;  // a number, a text, or null
  };

  // Makes an empty entry for the client id when there is none.
  explicit TokenStore(std::string clientId);
  Entry read() const;
  // Writes the three members (record_in = now) and flushes the record. When the record cannot
  // be written, one line is logged and the store goes on with it in memory.
  void write(const std::optional<std::string>& token, const nlohmann::json& lifetime, double nowSeconds);

 private:
  nlohmann::json record() const;
  void keep(nlohmann::json data);

  std::string clientId_;
  // The record as last written, while the file could not take it.
  std::optional<nlohmann::json> unwritten_;
};

}  // namespace oauth2
