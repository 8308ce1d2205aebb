// The libcurl client on real HTTPS on the loopback interface: its outcome kinds, the trusted CA
// added by ca-file, the size cap, and error texts that name the request's kind only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "runtime/net/CurlHttpClient.h"
#include "runtime/services/Settings.h"
#include "tests/cloud/fake/TestCertificates.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempStorage.h"
#include "tests/support/DeadPort.h"
#include "tests/support/TickUntil.h"

namespace {

// Each test gets its own TLS server, running on a second thread with new certificates, while the
// test's thread ticks until the client delivers its answer.
class CurlHttpClientTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The certificate files must exist before the server is built, since it takes their paths.
    certs = cloudfake::TestCertificates::make(storage.root);
    server = std::make_unique<httplib::SSLServer>(certs.certFile.c_str(), certs.keyFile.c_str());
    server->Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    server->Get("/missing", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content(R"({"error_code":31066})", "application/json");
    });
    server->Get("/bare404", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    // 1,048,577 bytes, one more than 1 MiB, so the test of the cap holds as long as the client's
    // cap is no higher than 1 MiB.
    server->Get("/big", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(1024 * 1024 + 1, 'x'), "application/octet-stream");
    });
    server->Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
      r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
    });
    // Binding comes before the thread starts, so the port is known when origin is built.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    origin = "https://127.0.0.1:" + std::to_string(port);
  }
  void TearDown() override {
    // stop() makes listen_after_bind return; without it the join would wait forever.
    server->stop();
    thread.join();
    RuntimeFixture::TearDown();
  }
  // The default policy plus the test authority. Without caFile the server's certificate is
  // refused, as the first row of the refusal table shows.
  rt::HttpPolicy trusting() {
    rt::HttpPolicy p;
    p.caFile = certs.caFile;
    return p;
  }
  // Turns the asynchronous send into a plain call: it checks that the callback did not run inside
  // send, then ticks until it has. If no answer comes, the expectation fails and a default
  // response is returned, so the test goes on to its own checks.
  rt::HttpResponse fetch(rt::CurlHttpClient& c, rt::HttpRequest r) {
    std::optional<rt::HttpResponse> got;
    // The refusal test looks for this name in the error texts.
    if (r.kind.empty()) r.kind = "testCall";
    c.send(std::move(r), [&](const rt::HttpResponse& x) { got = x; });
    EXPECT_FALSE(got) << "never delivered inside send";
    EXPECT_TRUE(testsupport::tickUntil([&] { return got.has_value(); }));
    return got.value_or(rt::HttpResponse{});
  }
  rt::HttpRequest get(const std::string& url) {
    rt::HttpRequest r;
    r.url = url;
    return r;
  }

  testsupport::TempStorage storage;
  cloudfake::TestCertificates certs;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;
  std::string origin;
};

TEST_F(CurlHttpClientTest, AnswersAreOkOrErrorsWithTheirStatusAndBody) {
  rt::CurlHttpClient c(trusting());
  auto ok = fetch(c, get(origin + "/ok?access_token=SECRETTOKEN"));
  EXPECT_EQ(ok.outcome, rt::HttpOutcome::Ok);
  EXPECT_EQ(ok.text(), "hello");
  auto missing = fetch(c, get(origin + "/missing"));
  EXPECT_EQ(missing.outcome, rt::HttpOutcome::IoErrorAnswered);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.text(), R"({"error_code":31066})");
  auto bare = fetch(c, get(origin + "/bare404"));
  EXPECT_EQ(bare.outcome, rt::HttpOutcome::IoErrorAnswered) << "an empty body is still an answer";
  EXPECT_TRUE(bare.answered());
  // Only the first request carried the token, but the log is searched after all three.
  for (const auto& line : log) EXPECT_EQ(line.find("SECRETTOKEN"), std::string::npos) << line;
}

TEST_F(CurlHttpClientTest, APostCarriesItsBodyAndContentType) {
  rt::CurlHttpClient c(trusting());
  rt::HttpRequest r = get(origin + "/echo");
  r.method = "POST";
  r.contentType = "application/x-www-form-urlencoded";
  std::string body = "post=true";
  r.body.assign(body.begin(), body.end());
  // The server joins the two parts with a bar, so one comparison covers both the header and the
  // body.
  EXPECT_EQ(fetch(c, r).text(), "application/x-www-form-urlencoded|post=true");
}

TEST_F(CurlHttpClientTest, AnAnswerOverTheCapIsAbortedAsAnAnsweredError) {
  rt::CurlHttpClient c(trusting());
  auto r = fetch(c, get(origin + "/big"));
  EXPECT_EQ(r.outcome, rt::HttpOutcome::IoErrorAnswered);
  // This flag tells a cut-off answer from other answered errors such as a 404, and the part
  // already received is not handed on.
  EXPECT_TRUE(r.tooLarge);
  EXPECT_TRUE(r.body.empty());
}

TEST_F(CurlHttpClientTest, RefusalsAndMissingAnswersAreTold) {
  struct Row {
    std::string name;
    rt::HttpPolicy policy;
    std::string url;
    rt::HttpOutcome outcome;
  };
  // This policy trusts the authority too, so the refusal can only come from the allow-list and not
  // from the certificate.
  rt::HttpPolicy allowOther = trusting();
  allowOther.allowedOrigins = {"https://elsewhere.test"};
  int deadPort = testsupport::deadPort();
  // The localhost row reaches the same server, but its certificate names only the IP address. The
  // plain http row must be refused for its scheme, not reported as a failed connection.
  std::vector<Row> rows = {
      {"untrusted certificate", rt::HttpPolicy{}, origin + "/ok?access_token=SECRETTOKEN", rt::HttpOutcome::SecurityRefusal},
      {"certificate of another name", trusting(), "https://localhost:" + std::to_string(port) + "/ok",
       rt::HttpOutcome::SecurityRefusal},
      {"plain http", trusting(), "http://127.0.0.1:" + std::to_string(port) + "/ok", rt::HttpOutcome::SecurityRefusal},
      {"outside the allow-list", allowOther, origin + "/ok", rt::HttpOutcome::SecurityRefusal},
      {"nobody listening", trusting(), "https://127.0.0.1:" + std::to_string(deadPort) + "/ok?access_token=SECRETTOKEN",
       rt::HttpOutcome::IoErrorNoAnswer},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    rt::CurlHttpClient c(row.policy);
    auto r = fetch(c, get(row.url));
    EXPECT_EQ(r.outcome, row.outcome);
    EXPECT_FALSE(r.answered());
    // The error must say which kind of request failed, without giving away the address or the
    // query.
    EXPECT_NE(r.error.find("testCall"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("127.0.0.1"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("SECRETTOKEN"), std::string::npos) << r.error;
  }
  for (const auto& line : log) EXPECT_EQ(line.find("SECRETTOKEN"), std::string::npos) << line;
}

TEST(HttpPolicyTest, OriginsComeFromHttpsAddressesOnly) {
  // The host is put in lower case, the port is kept, and the path and query are dropped. Plain
  // http or a user name in the address gives an empty origin.
  EXPECT_EQ(rt::HttpPolicy::originOf("https://Host.test:8443/a?b"), "https://host.test:8443");
  EXPECT_EQ(rt::HttpPolicy::originOf("http://host.test/"), "");
  EXPECT_EQ(rt::HttpPolicy::originOf("https://user@host.test/"), "");
  rt::HttpPolicy p;
  p.allowedOrigins = {"https://a.test"};
  EXPECT_TRUE(p.allows("https://a.test/x"));
  EXPECT_FALSE(p.allows("https://a.test.evil/x"));
  rt::Settings::instance().set("http-allow", "https://a.test, b.test:8443 ,http://c.test");
  auto fromSettings = rt::HttpPolicy::fromSettings();
  EXPECT_EQ(fromSettings.allowedOrigins, (std::vector<std::string>{"https://a.test", "https://b.test:8443"}));
  // Settings is one shared instance, so the list would otherwise remain for later tests in the
  // same process.
  rt::Settings::instance().clear();
}

}  // namespace
