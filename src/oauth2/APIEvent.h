#pragma once
// The event records of the OAuth 2.0 client: an answer ("loginComplete", "apiComplete") and a
// failure ("authorizationDeniedError", "authorizationCodeError", "accessTokenError",
// "apiError"), each with the request's label and the answer that came (text, bytes or none).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/events/Event.h"

namespace oauth2 {

using Bytes = std::vector<std::uint8_t>;
using RawData = std::variant<std::monostate, std::string, Bytes>;

// The answer as text (bytes read as UTF-8 text; none as the empty text).
std::string rawText(const RawData& raw);

class APIEvent : public rt::Event {
 public:
  static constexpr const char* LOGIN_COMPLETE = "loginComplete";
  static constexpr const char* API_COMPLETE = "apiComplete";

  APIEvent(std::string type, std::string apiType = "", RawData rawData = {}, std::uint64_t requestId = 0)
      : rt::Event(std::move(type)), apiType(std::move(apiType)), rawData(std::move(rawData)), requestId(requestId) {}

  std::string apiType;
  RawData rawData;
  // The request that brought the answer (0 for none): lets a caller tell its own answers.
  std::uint64_t requestId;
  // rawData parsed as JSON text, or rawData's text itself when that fails.
  nlohmann::json data() const;
};

class APIErrorEvent : public rt::Event {
 public:
  static constexpr const char* AUTHORIZATION_DENIED_ERROR = "authorizationDeniedError";
  static constexpr const char* AUTHORIZATION_CODE_ERROR = "authorizationCodeError";
  static constexpr const char* ACCESS_TOKEN_ERROR = "accessTokenError";
  static constexpr const char* API_ERROR = "apiError";

  APIErrorEvent(std::string type, std::string apiType = "", RawData rawData = {}, int status = 0,
                std::uint64_t requestId = 0)
      : rt::Event(std::move(type)), apiType(std::move(apiType)), rawData(std::move(rawData)), status(status),
        requestId(requestId) {}

  std::string apiType;
  RawData rawData;       // none when no answer came
  int status;            // the answer's HTTP status; 0 when no answer came
  std::uint64_t requestId;
  bool answered() const { return !std::holds_alternative<std::monostate>(rawData); }
  nlohmann::json data() const;
};

// A request refused by the runtime's security rules, passed on by the client. Its text names
// the request's label only.
class APISecurityErrorEvent : public rt::ErrorEvent {
 public:
  APISecurityErrorEvent(std::string apiType, std::uint64_t requestId)
      : rt::ErrorEvent(rt::ErrorEvent::SECURITY_ERROR, "security refusal of " + apiType), apiType(std::move(apiType)),
        requestId(requestId) {}
  std::string apiType;
  std::uint64_t requestId;
};

}  // namespace oauth2
