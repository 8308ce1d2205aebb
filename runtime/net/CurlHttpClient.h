#pragma once
// The HTTP client on libcurl's multi interface, pumped once per tick on the one thread: each
// pump moves every transfer on without blocking and delivers the finished ones.
#include <map>
#include <memory>

#include "runtime/core/Runtime.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/HttpPolicy.h"

namespace rt {

class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(HttpPolicy policy = HttpPolicy::fromSettings());
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::uint64_t send(HttpRequest request, Done done) override;
  void cancel(std::uint64_t id) override;
  // Moves the transfers on and delivers finished ones (the runtime calls it every tick).
  void pump();
  std::size_t inFlight() const { return transfers_.size(); }

 private:
  struct Transfer;
  void finish(Transfer& t, int curlCode);
  void deliverLater(std::uint64_t id, HttpResponse response, Done done);
  void watchTicks();

  HttpPolicy policy_;
  void* multi_ = nullptr;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
  // Refusals found before sending are delivered at the next pump, like every other outcome.
  std::map<std::uint64_t, std::pair<HttpResponse, Done>> early_;
  Runtime::PumpHandle pumpHandle_;
  std::uint64_t pumpedBy_ = 0;  // the serial of the runtime that pumps this client
};

}  // namespace rt
