/*
 * Sends HTTPS requests through libcurl's multi interface and hands the results to callbacks. send
 * starts a transfer and returns its id at once; bytes move only when the Runtime calls pump, and
 * finish then turns curl's result into an HttpResponse and calls done. A refused address goes
 * through early_ instead, so its callback also comes from pump and not from inside send. A request
 * dropped by cancel or the destructor gets no callback.
 */
#include "runtime/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <stdexcept>

#include "runtime/core/Trace.h"

namespace rt {

// Lives on the heap from send until it is dropped, because curl holds its address for write and as
// private data. It has no destructor, so whoever drops it must free easy and headers first.
struct CurlHttpClient::Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  Done done;
  Bytes body;
  bool tooLarge = false;

  // Refuses the chunk that would pass maxBytes: with a limit of 1000 and 900 bytes held, 100 more
  // are taken but 200 are not. The flag lets finish tell this from other write errors.
  static size_t write(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * n;
    if (t->body.size() + len > t->request.maxBytes) {
      t->tooLarge = true;
      return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + len);
    return len;
  }
};

namespace {
// Groups certificate failures into one answer. CURLE_UNSUPPORTED_PROTOCOL belongs here because
// send permits https alone, so a URL with another scheme ends with that code.
bool isTlsFailure(int code) {
  switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return true;
    default:
      return false;
  }
}

struct CurlGlobal {
  CurlGlobal() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("http: libcurl did not start");
  }
};
}  // namespace

const char* outcomeName(HttpOutcome o) {
  switch (o) {
    case HttpOutcome::Ok: return "ok";
    case HttpOutcome::IoErrorAnswered: return "error answer";
    case HttpOutcome::IoErrorNoAnswer: return "no answer";
    case HttpOutcome::SecurityRefusal: return "security refusal";
  }
  return "?";
}

CurlHttpClient::CurlHttpClient(HttpPolicy policy) : policy_(std::move(policy)) {
  // A static local starts libcurl once per process, before the first multi handle is made. If
  // starting it throws, the next client tries again.
  static CurlGlobal global;
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("http: libcurl did not start");
}

// Each easy handle leaves the multi handle before its own cleanup, and the multi handle goes last,
// which is the order libcurl asks for.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, t] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Registers pump once per Runtime. A different serial means another Runtime has taken over, so the
// pump has to be added there again.
void CurlHttpClient::watchTicks() {
  auto& rt = Runtime::instance();
  if (pumpHandle_ && pumpedBy_ == rt.serial()) return;
  pumpedBy_ = rt.serial();
  pumpHandle_ = rt.addPump([this] { pump(); });
}

// Holds the answer until the next pump, so the caller has the id from send before done runs and
// can still cancel.
void CurlHttpClient::deliverLater(std::uint64_t id, HttpResponse response, Done done) {
  early_.emplace(id, std::make_pair(std::move(response), std::move(done)));
}

std::uint64_t CurlHttpClient::send(HttpRequest request, Done done) {
  watchTicks();
  std::uint64_t id = nextId_++;
  if (!policy_.allows(request.url)) {
    HttpResponse r;
    r.outcome = HttpOutcome::SecurityRefusal;
    r.error = "security refusal: " + request.kind + " goes to an address that is not allowed";
    trace("http: " + request.kind + " refused: address not allowed");
    deliverLater(id, std::move(r), std::move(done));
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  // The request moves into the Transfer before curl sees it, because CURLOPT_POSTFIELDS does not
  // copy the body, which must stay in place until the transfer ends.
  t->request = std::move(request);
  t->done = std::move(done);
  CURL* e = curl_easy_init();
  if (!e) throw std::runtime_error("http: libcurl could not make a transfer");
  t->easy = e;
  const auto& rq = t->request;
  curl_easy_setopt(e, CURLOPT_URL, rq.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // The policy test covered only request.url, so redirects are not followed. A 302 arrives as a
  // normal answer, and finish reports it as IoErrorAnswered.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!policy_.caFile.empty()) {
    // The extra authority is added to the system's: the file replaces the default bundle and
    // the system's folder of authorities stays trusted.
    curl_easy_setopt(e, CURLOPT_CAINFO, policy_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CAPATH, "/etc/ssl/certs");
  }
  // Keeps libcurl from using signals for timeouts, which could disturb other threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT, 120L);
  // Stops at once when the server announces a larger size; write catches answers whose size is not
  // known beforehand.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(rq.maxBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (rq.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(rq.body.data()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(rq.body.size()));
    if (!rq.contentType.empty()) t->headers = curl_slist_append(t->headers, ("Content-Type: " + rq.contentType).c_str());
    // An empty Expect header stops curl from sending Expect: 100-continue with larger bodies and
    // waiting for the server's go-ahead.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  } else if (rq.method != "GET") {
    curl_easy_cleanup(e);
    throw std::invalid_argument("http: unknown method for " + rq.kind);
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  trace("http: " + rq.method + " " + rq.kind + " sent");
  transfers_.emplace(id, std::move(t));
  return id;
}

// An unknown or finished id does nothing, so a callback may even pass its own id, which is already
// gone by then.
void CurlHttpClient::cancel(std::uint64_t id) {
  early_.erase(id);
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  curl_slist_free_all(it->second->headers);
  transfers_.erase(it);
}

void CurlHttpClient::finish(Transfer& t, int code) {
  HttpResponse r;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  const std::string& kind = t.request.kind;
  // Tested first, because an abort in write ends with a curl error although the status may already
  // be 200. The partial body is not passed on.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.outcome = HttpOutcome::IoErrorAnswered;
    r.tooLarge = true;
    r.error = "io error: the answer to " + kind + " is larger than allowed";
  } else if (code == CURLE_OK) {
    r.body = std::move(t.body);
    // To curl a complete 404 is a success too, so the status decides here; the body is handed over
    // in both cases.
    r.outcome = status >= 200 && status < 300 ? HttpOutcome::Ok : HttpOutcome::IoErrorAnswered;
    if (r.outcome != HttpOutcome::Ok) r.error = "io error: " + kind + " answered " + std::to_string(status);
  } else if (isTlsFailure(code)) {
    r.outcome = HttpOutcome::SecurityRefusal;
    r.error = "security refusal: the peer of " + kind + " is not trusted";
  } else if (status > 0) {
    // A status without CURLE_OK means the answer began and then broke off, for instance at the 120
    // second limit. The bytes received so far are passed along.
    r.outcome = HttpOutcome::IoErrorAnswered;
    r.body = std::move(t.body);
    r.error = "io error: " + kind + " was cut off after the answer began";
  } else {
    r.outcome = HttpOutcome::IoErrorNoAnswer;
    r.error = "io error: " + kind + " got no answer (" + curl_easy_strerror(static_cast<CURLcode>(code)) + ")";
  }
  trace("http: " + kind + ": " + outcomeName(r.outcome) + (r.status ? " " + std::to_string(r.status) : "") +
        ", " + std::to_string(r.body.size()) + " bytes");
  // Moved out because the erase below destroys t. Calling it last lets the callback send or cancel
  // without meeting a half-removed entry.
  auto done = std::move(t.done);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  curl_slist_free_all(t.headers);
  transfers_.erase(t.id);
  if (done) done(r);
}

void CurlHttpClient::pump() {
  // Emptied before the loop, so a callback whose own send is refused adds to early_ without
  // disturbing the iteration and is answered at the next pump.
  auto early = std::move(early_);
  early_.clear();
  for (auto& entry : early) {
    auto& item = entry.second;
    Runtime::instance().guarded([&] { item.second(item.first); });
  }
  if (transfers_.empty()) return;
  int running = 0;
  // Does the work that is ready now and returns without waiting for the network.
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // Copied now because msg is no longer valid once finish removes the handle.
    int code = msg->data.result;
    if (t) Runtime::instance().guarded([&] { finish(*t, code); });
  }
}

}  // namespace rt
