/*
 * Keeps the process's one HTTP client in a function-local static: current() builds a
 * CurlHttpClient when the slot is empty, and setCurrent() replaces it.
 */
#include "runtime/net/HttpClient.h"

#include "runtime/net/CurlHttpClient.h"

namespace rt {
namespace {
std::unique_ptr<HttpClient>& slot() {
  static std::unique_ptr<HttpClient> client;
  return client;
}
}  // namespace

HttpClient& HttpClient::current() {
  if (!slot()) slot() = std::make_unique<CurlHttpClient>();
  return *slot();
}

void HttpClient::setCurrent(std::unique_ptr<HttpClient> client) { slot() = std::move(client); }

}  // namespace rt
