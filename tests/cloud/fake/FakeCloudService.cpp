#include "tests/cloud/fake/FakeCloudService.h"

#include <httplib.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace cloudfake {
namespace fs = std::filesystem;
namespace {
// Two digits for each byte, high half first: 0xA7 gives "a7", and n = 16 gives 32 characters.
std::string randomHex(int n) {
  std::vector<unsigned char> b(static_cast<std::size_t>(n));
  RAND_bytes(b.data(), n);
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (auto c : b) {
    s += hex[c >> 4];
    s += hex[c & 15];
  }
  return s;
}

// Turns a code verifier into its S256 challenge: the SHA-256 digest in base64url without "="
// padding, so that it can be compared as text with the one sent to authorize.
std::string s256(const std::string& verifier) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), d);
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned bits = 0;
  int have = 0;
  for (unsigned char c : d) {
    bits = (bits << 8) | c;
    have += 8;
    // Takes six bits at a time from the top of those not yet used. A first byte of 0xAB gives 0xAB
    // >> 2 = 42, the letter q, and leaves two bits for the next round. Bits already used stay
    // above and are cut off by the & 63.
    while (have >= 6) {
      out += a[(bits >> (have - 6)) & 63];
      have -= 6;
    }
  }
  // The 32 digest bytes are 256 bits: 42 full groups and 4 bits over. Those are moved up by 2 to
  // fill the last group, which makes 43 characters.
  if (have > 0) out += a[(bits << (6 - have)) & 63];
  return out;
}

std::string pct(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string o;
  // Unsigned, because a negative char would be undefined for isalnum and would give a negative
  // index into hex.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') o += static_cast<char>(c);
    else {
      o += '%';
      o += hex[c >> 4];
      o += hex[c & 15];
    }
  }
  return o;
}

std::string htmlEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '&') o += "&amp;";
    else if (c == '"') o += "&quot;";
    else if (c == '<') o += "&lt;";
    else if (c == '>') o += "&gt;";
    else o += c;
  }
  return o;
}

void json(httplib::Response& res, int status, const nlohmann::json& j) {
  res.status = status;
  res.set_content(j.dump(), "application/json");
}

// "/apps/Emberlorn/ostrel.data" -> "apps/Emberlorn/ostrel.data"; anything else is refused.
bool safeRemotePath(const std::string& p) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (p.rfind("/apps/", 0) != 0) return false;
  // The path is joined to the store folder as plain text, so a ".." could lead out of it. The test
  // is broad: a name such as "a..b" is refused too.
  if (p.find("..") != std::string::npos || p.find('\\') != std::string::npos) return false;
  return true;
}
}  // namespace

// The order matters: the folder must exist before the certificates are written, the server needs
// their files, and the routes are set before the thread starts to serve. Binding happens here and
// not on the thread, so port_ is known, and a failure is thrown, before the constructor returns.
FakeCloudService::FakeCloudService(FakeOptions options) : options_(std::move(options)) {
  if (options_.clientSecret.empty()) throw std::invalid_argument("fake service: a client secret is needed");
  fs::create_directories(options_.folder);
  certs_ = TestCertificates::make(options_.folder);
  store_ = options_.folder + "/store";
  fs::create_directories(store_);
  server_ = std::make_unique<httplib::SSLServer>(certs_.certFile.c_str(), certs_.keyFile.c_str());
  if (!server_->is_valid()) throw std::runtime_error("fake service: the TLS server did not start");
  routes();
  // Port 0 in the options asks for a free one. A failed bind to a fixed port is turned into -1, so
  // the one check below covers both ways.
  port_ = options_.port ? (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                        : server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake service: cannot listen on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

// The thread runs inside server_, so it has to be stopped and joined before the members are
// destroyed.
FakeCloudService::~FakeCloudService() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakeCloudService::origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

// Expects a path that begins with "/". The file handler joins its path in the same way, so a test
// can place or read the very file that a request will touch.
std::string FakeCloudService::storedFile(const std::string& remotePath) const { return store_ + remotePath; }

// Returns a copy made under the lock, since a request may add to the list while the caller reads
// its own.
std::vector<std::string> FakeCloudService::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
std::vector<std::string> FakeCloudService::tokens() const {
  std::lock_guard lock(mutex_);
  return tokens_;
}
std::vector<std::string> FakeCloudService::codes() const {
  std::lock_guard lock(mutex_);
  return codes_;
}
std::vector<std::string> FakeCloudService::verifiers() const {
  std::lock_guard lock(mutex_);
  return verifiers_;
}

// Replaces an earlier mode for the same call and holds until clearFails(). A mode that the handler
// does not compare against has no effect.
void FakeCloudService::setFail(const std::string& call, const std::string& mode) {
  std::lock_guard lock(mutex_);
  options_.fail[call] = mode;
}
void FakeCloudService::clearFails() {
  std::lock_guard lock(mutex_);
  options_.fail.clear();
}
void FakeCloudService::setLoginPage(LoginPage p) {
  std::lock_guard lock(mutex_);
  options_.login = p;
}

// Takes the lock itself; the handlers call it, and fail(), before they lock mutex_ for their own
// work.
void FakeCloudService::record(const std::string& call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(call);
}

std::string FakeCloudService::fail(const std::string& call) const {
  std::lock_guard lock(mutex_);
  auto it = options_.fail.find(call);
  return it == options_.fail.end() ? "" : it->second;
}

void FakeCloudService::routes() {
  auto& s = *server_;

  s.Get("/oauth/2.0/authorize", [this](const httplib::Request& req, httplib::Response& res) {
    record("authorize");
    auto p = [&](const char* k) { return req.get_param_value(k); };
    // Refuses a login without a state or an S256 challenge, or with a return address that is not
    // on loopback. The call is recorded by then, so a refused request shows in calls() as well.
    if (p("client_id") != options_.clientId || p("response_type") != "code" || p("state").empty() ||
        p("code_challenge_method") != "S256" || p("code_challenge").empty() ||
        p("redirect_uri").rfind("http://127.0.0.1:", 0) != 0) {
      res.status = 400;
      res.set_content("<!doctype html><p>Bad login request.</p>", "text/html");
      return;
    }
    std::string code = randomHex(16);
    LoginPage mode;
    {
      // Held just long enough to store the grant and copy the mode. The code is kept even when the
      // chosen answer will not contain it, so codes() can list codes that no client received.
      std::lock_guard lock(mutex_);
      grants_[code] = Grant{p("client_id"), p("redirect_uri"), p("code_challenge"), p("state")};
      codes_.push_back(code);
      mode = options_.login;
    }
    std::string ret = p("redirect_uri");
    // get_param_value gives the decoded state, so it is encoded again; a bare & in it would
    // otherwise start a new parameter.
    std::string state = pct(p("state"));
    std::string grant = ret + "?code=" + code + "&state=" + state;
    std::string deny = ret + "?error=access_denied&error_description=refused&state=" + state;
    // WrongState sends a code that would be good together with a state that is not the client's,
    // so the client's own state check is what has to stop it.
    switch (mode) {
      case LoginPage::AutoGrant: res.set_redirect(grant); return;
      case LoginPage::AutoDeny: res.set_redirect(deny); return;
      case LoginPage::NoCode: res.set_redirect(ret + "?state=" + state); return;
      case LoginPage::WrongState: res.set_redirect(ret + "?code=" + code + "&state=1.forged"); return;
      case LoginPage::Page: break;
    }
    res.set_content("<!doctype html><html><head><meta charset=\"utf-8\"><title>Log in</title></head><body>"
                    "<p>Let Emberlorn use your cloud storage?</p>"
                    "<a id=\"grant\" href=\"" + htmlEscape(grant) + "\">Allow</a> "
                    "<a id=\"deny\" href=\"" + htmlEscape(deny) + "\">Deny</a></body></html>",
                    "text/html");
  });

  s.Post("/oauth/2.0/token", [this](const httplib::Request& req, httplib::Response& res) {
    record("token");
    // Client credentials and the code belong in the body, never in the address.
    if (req.target.find('?') != std::string::npos) return json(res, 400, {{"error", "invalid_request"}});
    auto p = [&](const char* k) { return req.get_param_value(k); };
    std::string mode = fail("token");
    // The failure modes answer before the grant is looked up, so the code stays unused. Both
    // "notjson" and "notoken" come with a success status, and the client has to find the fault in
    // the body.
    if (mode == "500") return json(res, 500, {{"error", "server_error"}});
    if (mode == "notjson") return res.set_content("<html>oops</html>", "text/html");
    if (mode == "notoken") return json(res, 200, {{"expires_in", 3600}});
    // Held from the lookup until the code is marked as used, so two requests with the same code
    // cannot both get a token.
    std::lock_guard lock(mutex_);
    auto it = grants_.find(p("code"));
    // The test for an unknown code stands before the first use of it->second. A request refused
    // here does not use up the code.
    if (p("grant_type") != "authorization_code" || it == grants_.end() || it->second.used ||
        p("client_id") != options_.clientId || p("client_secret") != options_.clientSecret ||
        p("redirect_uri") != it->second.redirectUri || p("code_verifier").empty() ||
        s256(p("code_verifier")) != it->second.challenge) {
      res.status = 400;
      res.set_content(nlohmann::json{{"error", "invalid_grant"}}.dump(), "application/json");
      return;
    }
    it->second.used = true;
    verifiers_.push_back(p("code_verifier"));
    std::string token = "tok" + randomHex(20);
    tokens_.push_back(token);
    // The lifetime is 30 days in seconds (30 * 86400). The refresh token is not added to tokens_,
    // so the file calls would refuse it.
    res.set_content(nlohmann::json{{"access_token", token}, {"expires_in", 2592000},
                                   {"refresh_token", "ref" + randomHex(16)}, {"scope", "basic storvane"}}.dump(),
                    "application/json");
  });

  // Does not look at age: an issued token is accepted for as long as this object lives. The
  // handlers capture the lambda by value because it is a local of routes(), which has returned by
  // the time they run.
  auto tokenOk = [this](const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    auto t = req.get_param_value("access_token");
    return !t.empty() && std::find(tokens_.begin(), tokens_.end(), t) != tokens_.end();
  };

  s.Get("/rest/2.0/passport/users/getLoggedInUser", [this, tokenOk](const httplib::Request& req, httplib::Response& res) {
    record("usercheck");
    // The "500" switch answers with 401 here, the same as for an unknown token.
    if (fail("usercheck") == "500" || !tokenOk(req))
      return json(res, 401, {{"error_code", 110}, {"error_msg", "Access token invalid or no longer valid"}});
    json(res, 200, {{"uid", "4242"}, {"uname", "player"}});
  });

  auto file = [this, tokenOk](const httplib::Request& req, httplib::Response& res) {
    std::string method = req.get_param_value("method");
    // Recorded ahead of the token and path checks, so refused calls count too.
    record(method.empty() ? "file?" : method);
    if (!tokenOk(req)) return json(res, 401, {{"error_code", 110}, {"error_msg", "Access token invalid"}});
    std::string remote = req.get_param_value("path");
    if (!safeRemotePath(remote)) return json(res, 400, {{"error_code", 31062}, {"error_msg", "file name is invalid"}});
    // Comes before the disk is touched, so a failed delete leaves the file and a failed upload
    // writes none.
    if (fail(method) == "500") return json(res, 500, {{"error_code", 31023}, {"error_msg", "param error"}});
    fs::path stored = store_ + remote;
    bool exists = fs::exists(stored);
    auto notFound = [&] { json(res, 404, {{"error_code", 31066}, {"error_msg", "file does not exist"}}); };
    if (method == "meta" && req.method == "GET") {
      if (!exists) return notFound();
      return json(res, 200, {{"list", {{{"path", remote}, {"size", fs::file_size(stored)}}}}});
    }
    if (method == "download" && req.method == "GET") {
      std::string mode = fail("download");
      // Neither of these modes needs a stored file. "big" sends 2 MiB and one byte (2097153);
      // "garbage" starts with "<" and not with the 0x0A that the tests' save check asks for.
      if (mode == "big") return res.set_content(std::string(2 * 1024 * 1024 + 1, 'x'), "application/octet-stream");
      if (mode == "garbage") return res.set_content("<html>not a save</html>", "application/octet-stream");
      if (!exists) return notFound();
      std::ifstream in(stored, std::ios::binary);
      std::ostringstream body;
      body << in.rdbuf();
      return res.set_content(body.str(), "application/octet-stream");
    }
    if (method == "delete" && req.method == "POST") {
      if (req.get_param_value("post") != "true") return json(res, 400, {{"error_code", 31023}});
      if (!exists) return notFound();
      fs::remove(stored);
      return json(res, 200, {{"request_id", 1}});
    }
    if (method == "upload" && req.method == "POST") {
      if (!req.has_file("file")) return json(res, 400, {{"error_code", 31023}, {"error_msg", "no file part"}});
      // Like the service: an upload does not replace a file that is there.
      if (exists) return json(res, 400, {{"error_code", 31061}, {"error_msg", "file already exists"}});
      auto part = req.get_file_value("file");
      fs::create_directories(stored.parent_path());
      // The temporary stream is closed at the end of this statement, so the bytes are written out
      // before the answer is sent and a test can read the file as soon as the flow is done.
      std::ofstream(stored, std::ios::binary) << part.content;
      return json(res, 200, {{"path", remote}, {"size", part.content.size()}});
    }
    // Reached by an unknown method and also by a known one under the wrong verb, such as a GET
    // with method=upload.
    json(res, 400, {{"error_code", 3}, {"error_msg", "unsupported method"}});
  };
  s.Get("/rest/2.0/vlt/file", file);
  s.Post("/rest/2.0/vlt/file", file);
}

}  // namespace cloudfake
