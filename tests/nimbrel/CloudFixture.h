#pragma once
// The storage client on scripted HTTP with a fake web view, a fake wait panel and a fake host.
#include <gtest/gtest.h>

#include "runtime/storage/CredentialStore.h"
#include "runtime/storage/KeyValueStore.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/UrlPairs.h"
#include "tests/support/FakeWebView.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/ScriptedHttpClient.h"

namespace cloudtest {

inline constexpr const char* RETURN = "http://127.0.0.1:5555/index.html";

struct FakeWait : nimbrel::NimbrelWaitUI {
  std::vector<std::string> texts;
  bool shown = false;
  void setTips(const std::string& t) override {
    shown = true;
    texts.push_back(t);
  }
  void hide() override { shown = false; }
  bool isShown() const override { return shown; }
  std::string last() const { return texts.empty() ? "" : texts.back(); }
};

struct FakeHost : nimbrel::NimbrelHost {
  int dialogClosed = 0;
  nimbrel::Bytes save = {'S', 'A', 'V', 0, 1, 2};
  void onQuitCancelOnlyClose() override { ++dialogClosed; }
  nimbrel::Bytes getGameSaveByteArray() override { return save; }
};

class CloudFixture : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    rt::KeyValueStore::setCurrent(std::make_unique<rt::MemoryKeyValueStore>());
    rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
    auto http = std::make_unique<testsupport::ScriptedHttpClient>();
    net = http.get();
    rt::HttpClient::setCurrent(std::move(http));
    view.returnAddress = RETURN;
    nimbrel::NimbrelSettings s;
    s.clientId = "abcdefghijklmnopqrstuvwx";
    s.clientSecret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3tAB";
    s.provider = "https://svc.test";
    s.storage = "https://storage.test";
    s.returnPath = "/index.html";
    s.returnAddress = "oob";
    cloud = std::make_unique<nimbrel::NimbrelCloudStorage>(s);
    cloud->waitUI = &wait;
    cloud->host = &host;
    cloud->cb_save = [this](const nimbrel::Bytes& b) {
      saved.push_back(b);
      return acceptSave;
    };
    cloud->cb_userSave = [this] { ++userSaveAsked; };
    cloud->init(runtime().stagePtr(), false, [this] { return std::make_unique<testsupport::FakeWebView>(view); });
    uncaught = runtime().application().addEventListener(rt::ErrorEvent::UNCAUGHT_ERROR, [this](rt::Event& e) {
      errors.push_back(dynamic_cast<rt::ErrorEvent&>(e).text);
    });
  }
  void TearDown() override {
    // Neither the secret nor a token reaches a log line, a panel text or an error text.
    std::vector<std::string> shown = log;
    shown.insert(shown.end(), wait.texts.begin(), wait.texts.end());
    shown.insert(shown.end(), errors.begin(), errors.end());
    for (const auto& line : shown)
      for (const char* secret : {"S3cr3tS3cr3tS3cr3tS3cr3tS3cr3tAB", "TOKEN1"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    uncaught.reset();
    cloud.reset();
    rt::HttpClient::setCurrent(nullptr);
    rt::KeyValueStore::setCurrent(nullptr);
    rt::CredentialStore::setCurrent(nullptr);
    RuntimeFixture::TearDown();
  }

  bool viewShown() { return dynamic_cast<oauth2::WebViewPlugin*>(cloud->platform->plugin())->shown(); }
  std::string stateOfLastLoginPage() {
    auto q = oauth2::splitLocation(view.loaded.back());
    return oauth2::valueOf(oauth2::decodePairs(q.rest.value_or("")), "state").value_or("");
  }
  // The browser comes back with a code; the token and the user check are answered.
  void completeLogin() {
    ASSERT_TRUE(viewShown());
    view.location = std::string(RETURN) + "?code=C&state=" + oauth2::urlEncode(stateOfLastLoginPage());
    tick();
    net->ok(net->last(), R"({"access_token":"TOKEN1","expires_in":2592000})");
    tick();
    net->ok(net->last(), R"({"uid":"42"})");
    tick();
  }
  std::string method(std::size_t i) {
    const auto& url = net->sent.at(i).request.url;
    auto at = url.find('?');
    auto q = oauth2::decodePairs(at == std::string::npos ? "" : url.substr(at + 1));
    return oauth2::valueOf(q, "method").value_or(url.find("getLoggedInUser") != std::string::npos ? "usercheck"
                                                 : url.find("/token") != std::string::npos ? "token" : "?");
  }
  std::vector<std::string> methods() {
    std::vector<std::string> m;
    for (std::size_t i = 0; i < net->sent.size(); ++i) m.push_back(method(i));
    return m;
  }

  testsupport::ScriptedHttpClient* net = nullptr;
  testsupport::FakeWebViewState view;
  FakeWait wait;
  FakeHost host;
  std::unique_ptr<nimbrel::NimbrelCloudStorage> cloud;
  std::vector<nimbrel::Bytes> saved;
  bool acceptSave = true;
  int userSaveAsked = 0;
  std::vector<std::string> errors;
  rt::Subscription uncaught;
};

}  // namespace cloudtest
