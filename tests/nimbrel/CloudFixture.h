/*
 * Runs the storage client against scripted requests and a steered web view, so that a test can
 * play a login and a transfer without network or browser. SetUp wires the client to the fakes; a
 * test then sets view.location or answers an entry of net->sent by index, and calls tick() so that
 * the client takes it in. completeLogin() plays the login through the user check's answer, after
 * which the flow's own storage call is the last one sent. TearDown searches the collected texts
 * for secrets before the client is destroyed.
 */
#pragma once
// The storage client on scripted HTTP with a fake web view, a fake wait panel and a fake host.
#include <gtest/gtest.h>

#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/UrlPairs.h"
#include "tests/support/FakeWebView.h"
#include "tests/support/RecordingWaitPanel.h"
#include "tests/support/ScriptedNetFixture.h"

namespace cloudtest {

inline constexpr const char* RETURN = "http://127.0.0.1:5555/index.html";

// save is read when the client asks for it, so a test can replace it between two steps. Its zero
// byte would show an upload that treats the save as text.
struct FakeHost : nimbrel::NimbrelHost {
  int dialogClosed = 0;
  nimbrel::Bytes save = {'S', 'A', 'V', 0, 1, 2};
  void onQuitCancelOnlyClose() override { ++dialogClosed; }
  nimbrel::Bytes getGameSaveByteArray() override { return save; }
};

class CloudFixture : public testsupport::ScriptedNetFixture {
 protected:
  void SetUp() override {
    ScriptedNetFixture::SetUp();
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
    // The bytes are recorded before acceptSave is returned, so a refused save is found in saved
    // too.
    cloud->cb_save = [this](const nimbrel::Bytes& b) {
      saved.push_back(b);
      return acceptSave;
    };
    cloud->cb_userSave = [this] { ++userSaveAsked; };
    // Views made by this factory share the fixture's view state, which a test can therefore set
    // and read whichever view is open.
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
    // Taken down in the reverse order of SetUp: the listener, which writes into this fixture, then
    // the client, then the base fixture.
    uncaught.reset();
    cloud.reset();
    ScriptedNetFixture::TearDown();
  }

  bool viewShown() { return dynamic_cast<oauth2::WebViewPlugin*>(cloud->platform->plugin())->shown(); }
  // At least one page must have been loaded, since back() needs an element. A page without a query
  // or a state gives an empty string.
  std::string stateOfLastLoginPage() {
    auto q = oauth2::splitLocation(view.loaded.back());
    return oauth2::valueOf(oauth2::decodePairs(q.rest.value_or("")), "state").value_or("");
  }
  // The browser comes back with a code; the token and the user check are answered.
  void completeLogin() {
    // A failed ASSERT leaves just this helper; the calling test runs on.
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
    // Storage calls name their method in the query. The login's two requests are told by their
    // address instead, and an address that fits neither gives "?".
    return oauth2::valueOf(q, "method").value_or(url.find("getLoggedInUser") != std::string::npos ? "usercheck"
                                                 : url.find("/token") != std::string::npos ? "token" : "?");
  }
  std::vector<std::string> methods() {
    std::vector<std::string> m;
    for (std::size_t i = 0; i < net->sent.size(); ++i) m.push_back(method(i));
    return m;
  }

  testsupport::FakeWebViewState view;
  testsupport::RecordingWaitPanel wait;
  FakeHost host;
  std::unique_ptr<nimbrel::NimbrelCloudStorage> cloud;
  std::vector<nimbrel::Bytes> saved;
  bool acceptSave = true;
  int userSaveAsked = 0;
  std::vector<std::string> errors;
  rt::Subscription uncaught;
};

}  // namespace cloudtest
