#pragma once
// A Nimbrel client on scripted HTTP, a fake web view, memory stores and a fixed clock.
#include <gtest/gtest.h>

#include <memory>

#include "src/oauth2/Nimbrel.h"
#include "src/oauth2/WebViewPlugin.h"
#include "tests/support/FakeWebView.h"
#include "tests/support/ScriptedNetFixture.h"

namespace oauth2test {

inline constexpr const char* PROVIDER = "https://svc.test";
inline constexpr const char* RETURN = "http://127.0.0.1:5555/index.html";
inline constexpr const char* CLIENT_ID = "abcdefghijklmnopqrstuvwx";
inline constexpr const char* SECRET = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3tAB";
// The quarter second is exact in a double, so adding whole seconds to it gives values that compare
// equal without a tolerance.
inline constexpr double NOW = 1800000000.25;

// Counts the addresses the view passes on.
class CountingNimbrel : public oauth2::Nimbrel {
 public:
  using Nimbrel::Nimbrel;
  std::vector<std::string> checked;
  // The address is recorded before the base class handles it, so it is kept even if that handling
  // throws.
  void checkAuthorizeURL(const std::string& location) override {
    checked.push_back(location);
    Nimbrel::checkAuthorizeURL(location);
  }
};

class OAuth2Fixture : public testsupport::ScriptedNetFixture {
 protected:
  void SetUp() override {
    ScriptedNetFixture::SetUp();
    view.returnAddress = RETURN;
    plugin = std::make_shared<oauth2::WebViewPlugin>(runtime().stagePtr(), oauth2::Viewport{0, 0, 480, 320},
                                                     [this] { return std::make_unique<testsupport::FakeWebView>(view); });
    makeClient();
  }
  // A new client on the stores as they are now, its events recorded.
  void makeClient() {
    subs.clear();
    client = std::make_unique<CountingNimbrel>(CLIENT_ID, SECRET, "oob", PROVIDER);
    client->now = [] { return NOW; };
    client->setPlugin(plugin);
    for (const char* type : {"loginComplete", "apiComplete", "apiError", "authorizationDeniedError",
                             "authorizationCodeError", "accessTokenError", "securityError"})
      subs += client->addEventListener(type, [this](rt::Event& e) { events.push_back(e.type()); });
  }
  void TearDown() override {
    subs.clear();
    client.reset();
    plugin.reset();
    ScriptedNetFixture::TearDown();
  }

  // Shows the login page and gives its state.
  std::string showLogin() {
    client->login("mobile");
    EXPECT_FALSE(view.loaded.empty());
    auto q = oauth2::splitLocation(view.loaded.back());
    // An address without a query, or a query without a state, gives an empty string.
    return oauth2::valueOf(oauth2::decodePairs(q.rest.value_or("")), "state").value_or("");
  }
  oauth2::Pairs authorizePairs() {
    auto q = oauth2::splitLocation(view.loaded.back());
    return oauth2::decodePairs(q.rest.value_or(""));
  }
  // The pairs of a request's query, or of its form body.
  static oauth2::Pairs queryOf(const rt::HttpRequest& r) {
    auto at = r.url.find('?');
    return at == std::string::npos ? oauth2::Pairs{} : oauth2::decodePairs(r.url.substr(at + 1));
  }
  static oauth2::Pairs bodyOf(const rt::HttpRequest& r) {
    return oauth2::decodePairs(std::string(r.body.begin(), r.body.end()));
  }
  int count(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }

  testsupport::FakeWebViewState view;
  std::unique_ptr<CountingNimbrel> client;
  std::shared_ptr<oauth2::WebViewPlugin> plugin;
  rt::Subscriptions subs;
  std::vector<std::string> events;
};

}  // namespace oauth2test
