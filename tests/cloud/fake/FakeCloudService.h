#pragma once
// A loopback fake of the cloud service, over HTTPS with a test CA's certificate: the login page
// (grants or denies), the token endpoint (checks the client, the code, the return address and
// the PKCE verifier), the user check, and the file calls meta / download / upload / delete on a
// real folder. Switches make each call fail in the ways the game must handle.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/cloud/fake/TestCertificates.h"

namespace httplib {
class SSLServer;
}

namespace cloudfake {

// How the login page answers.
enum class LoginPage {
  Page,       // a page with a grant link and a deny link
  AutoGrant,  // redirects to the return address with a code at once
  AutoDeny,   // redirects with error=access_denied at once
  NoCode,     // redirects to the return address without a code
  WrongState, // redirects with a code but another state
};

struct FakeOptions {
  std::string clientId = "fakeClientId000000000000";
  std::string clientSecret;  // required; tests draw one
  std::string folder;        // where the store, the certificates and the log live
  LoginPage login = LoginPage::Page;
  // Failure switches by call ("token", "usercheck", "meta", "download", "upload", "delete"):
  // "500" (an error answer), "notjson" and "notoken" (token only), "big" (download: 2 MiB),
  // "garbage" (download: bytes that are no save).
  std::map<std::string, std::string> fail;
  int port = 0;  // 0: a free port
};

class FakeCloudService {
 public:
  explicit FakeCloudService(FakeOptions options);
  ~FakeCloudService();
  FakeCloudService(const FakeCloudService&) = delete;
  FakeCloudService& operator=(const FakeCloudService&) = delete;

  int port() const { return port_; }
  // "https://127.0.0.1:PORT"
  std::string origin() const;
  const TestCertificates& certificates() const { return certs_; }
  // The stored copy of a remote path, as a file of the store folder.
  std::string storedFile(const std::string& remotePath) const;
  // The names of the calls received, in order ("authorize", "token", "usercheck", "meta", ...).
  std::vector<std::string> calls() const;
  // The tokens handed out and the codes issued so far (for the tests' no-secret checks).
  std::vector<std::string> tokens() const;
  std::vector<std::string> codes() const;
  std::vector<std::string> verifiers() const;
  void setFail(const std::string& call, const std::string& mode);
  void clearFails();
  void setLoginPage(LoginPage p);

 private:
  void routes();
  void record(const std::string& call);
  std::string fail(const std::string& call) const;

  FakeOptions options_;
  TestCertificates certs_;
  std::string store_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  struct Grant {
    std::string clientId, redirectUri, challenge, state;
    bool used = false;
  };
  std::map<std::string, Grant> grants_;
  std::vector<std::string> tokens_;
  std::vector<std::string> codes_;
  std::vector<std::string> verifiers_;
};

}  // namespace cloudfake
