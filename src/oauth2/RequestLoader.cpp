/*
 * A loader is created, sent once and finished once. Both cancel() and deliver() finish it:
 * whichever comes first sets finished_, and the other then has no effect. Handlers belong before
 * load(), because one added after the finish is ignored.
 */
#include "src/oauth2/RequestLoader.h"

#include "runtime/net/HttpClient.h"

namespace oauth2 {
namespace {
// Ids start at 1, which leaves 0 for "no request". The counter has no lock, so loaders must be
// created on one thread.
std::uint64_t nextId() {
  static std::uint64_t n = 0;
  return ++n;
}
}  // namespace

std::shared_ptr<RequestLoader> RequestLoader::create(std::string apiType) {
  auto l = std::shared_ptr<RequestLoader>(new RequestLoader());
  l->apiType = std::move(apiType);
  l->id_ = nextId();
  return l;
}

void RequestLoader::addHandler(Outcome kind, Handler handler) {
  auto& slot = handlers_[static_cast<int>(kind)];
  if (!slot && !finished_) slot = std::move(handler);
}

void RequestLoader::load(rt::HttpRequest request) {
  if (sent_) throw std::logic_error("RequestLoader: a loader sends one request");
  sent_ = true;
  if (request.kind.empty()) request.kind = apiType.empty() ? "request" : apiType;
  auto self = shared_from_this();
  clientId_ = rt::HttpClient::current().send(std::move(request), [self](const rt::HttpResponse& r) { self->deliver(r); });
}

void RequestLoader::cancel() {
  if (finished_) return;
  // Set before the client is told, so a completion raised by the cancelling itself is ignored.
  finished_ = true;
  for (auto& h : handlers_) h = nullptr;
  if (sent_) rt::HttpClient::current().cancel(clientId_);
}

void RequestLoader::deliver(const rt::HttpResponse& response) {
  if (finished_) return;
  finished_ = true;
  Outcome kind = response.outcome == rt::HttpOutcome::Ok ? Outcome::Success
                 : response.outcome == rt::HttpOutcome::SecurityRefusal ? Outcome::SecurityRefusal
                                                                        : Outcome::IoError;
  RawData raw;
  // Failures with an answer pass their body on too, so a handler can read the service's error
  // text.
  if (response.answered()) {
    if (dataFormat == DataFormat::Binary) raw = response.body;
    else raw = response.text();
  }
  auto handler = std::move(handlers_[static_cast<int>(kind)]);
  // The handler may drop the last outside pointer to this loader, which is still needed to clear
  // the handlers below.
  auto keep = shared_from_this();
  try {
    if (handler) handler(response, raw);
  } catch (...) {
    for (auto& h : handlers_) h = nullptr;
    throw;
  }
  for (auto& h : handlers_) h = nullptr;
}

}  // namespace oauth2
