#pragma once
// One HTTP request with its label (apiType). It keeps at most one handler per outcome kind
// (success, I/O error, security refusal) and reports exactly one outcome: once the handler of
// the first outcome has run, every handler is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/net/HttpRequest.h"
#include "src/oauth2/APIEvent.h"

namespace oauth2 {

class RequestLoader : public std::enable_shared_from_this<RequestLoader> {
 public:
  enum class Outcome { Success, IoError, SecurityRefusal };
  enum class DataFormat { Text, Binary };
  // The answer as delivered to a handler: the response (status, error) and its body as text or
  // bytes, by the format set when it arrived (none when no answer came).
  using Handler = std::function<void(const rt::HttpResponse& response, const RawData& raw)>;

  static std::shared_ptr<RequestLoader> create(std::string apiType = "");

  std::string apiType;
  // Text unless switched to bytes before the answer arrives.
  DataFormat dataFormat = DataFormat::Text;

  // Adds the handler for the kind unless that kind already has one.
  void addHandler(Outcome kind, Handler handler);
  // Sends the request through the runtime's HTTP client; the loader lives until its outcome.
  void load(rt::HttpRequest request);
  // Drops the request: no outcome is reported.
  void cancel();
  std::uint64_t id() const { return id_; }
  bool finished() const { return finished_; }

  // Reports an outcome (the HTTP client's completion; tests may call it too).
  void deliver(const rt::HttpResponse& response);

 private:
  RequestLoader() = default;
  Handler handlers_[3];
  std::uint64_t id_ = 0;
  std::uint64_t clientId_ = 0;
  bool sent_ = false;
  bool finished_ = false;
};

}  // namespace oauth2
