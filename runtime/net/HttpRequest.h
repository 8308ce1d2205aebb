#pragma once
// One HTTP request and its outcome. A request carries its kind (a short label such as
// "uploadFile"): texts of errors and log lines name the kind, never the address, which may hold
// a token in its query.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

using Bytes = std::vector<std::uint8_t>;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::string kind;             // label for logs and error texts
  std::string contentType;      // of the body, for a POST
  Bytes body;
  // The answer's body may not grow past this many bytes; a larger one aborts the transfer.
  std::size_t maxBytes = 1024 * 1024;
};

enum class HttpOutcome {
  Ok,                // a 2xx answer
  IoErrorAnswered,   // a response came, but with an error status (or it was cut off by the cap)
  IoErrorNoAnswer,   // no response: refused, reset, timed out, name not found
  SecurityRefusal,   // not sent or not trusted: a refused address, or a failed TLS check
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::IoErrorNoAnswer;
  int status = 0;        // the HTTP status when a response came
  Bytes body;            // the answer's body (empty when it was over the cap)
  bool tooLarge = false; // the body passed the request's cap and the transfer was aborted
  std::string error;     // what went wrong, naming the request's kind only

  bool answered() const { return outcome == HttpOutcome::Ok || outcome == HttpOutcome::IoErrorAnswered; }
  std::string text() const { return std::string(body.begin(), body.end()); }
};

const char* outcomeName(HttpOutcome o);

}  // namespace rt
