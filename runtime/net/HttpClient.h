#pragma once
// Sending HTTP requests. Completions are delivered on the one thread, in step 4 of a tick (the
// client is pumped by the runtime), never inside send(). Tests install their own client.
#include <functional>
#include <memory>

#include "runtime/net/HttpRequest.h"

namespace rt {

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  // Queues the request; `done` runs exactly once, at a later tick, unless cancel() came first.
  // Gives back an id for cancel().
  virtual std::uint64_t send(HttpRequest request, Done done) = 0;
  // Drops a request still in flight; its `done` is not called.
  virtual void cancel(std::uint64_t id) = 0;

  static HttpClient& current();
  // Installs a client (nullptr: the libcurl client with the current settings).
  static void setCurrent(std::unique_ptr<HttpClient> client);
};

}  // namespace rt
