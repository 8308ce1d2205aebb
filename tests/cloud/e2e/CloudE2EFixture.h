#pragma once
// The storage client on real HTTPS against the loopback fake of the service, the login through
// the system-browser view (its browser stood in for, or headless Chromium), real files for the
// local save and the record store. After every test no log line, panel text or error carries
// the client secret, a code, a verifier or a token.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/net/CurlHttpClient.h"
#include "runtime/services/Settings.h"
#include "runtime/storage/CredentialStore.h"
#include "runtime/storage/KeyValueStore.h"
#include "runtime/storage/Storage.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/LoginSecrets.h"
#include "tests/cloud/e2e/BrowserStandIn.h"
#include "tests/cloud/fake/FakeCloudService.h"
#include "tests/support/RecordingWaitPanel.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempStorage.h"
#include "tests/support/TickUntil.h"

namespace cloude2e {

namespace T = nimbrel::texts;
using Bytes = std::vector<std::uint8_t>;

// The play core's part, as small as it can be: the save bytes to upload, and a download that
// is accepted only when it looks like a save record (an AMF 3 object) and then written as the
// local save.
struct Host : nimbrel::NimbrelHost {
  Bytes save = {0x0A, 0x0B, 0x01, 0x00, 0x0D, 0x0A, 0xFF, 0x80};
  void onQuitCancelOnlyClose() override {}
  Bytes getGameSaveByteArray() override { return save; }
};

class CloudE2E : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    secret = oauth2::randomHex(16);
    cloudfake::FakeOptions o;
    o.clientSecret = secret;
    o.folder = storage.root + "/fake";
    fake = std::make_unique<cloudfake::FakeCloudService>(o);
    auto& s = rt::Settings::instance();
    s.clear();
    s.set("ca-file", fake->certificates().caFile);
    s.set("nimbrel-provider", fake->origin());
    s.set("nimbrel-storage", fake->origin());
    s.set("nimbrel-client-id", o.clientId);
    s.set("nimbrel-client-secret", secret);
    rt::KeyValueStore::setCurrent(std::make_unique<rt::FileKeyValueStore>());
    rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
    browser = std::make_shared<BrowserLog>();
    rt::UrlOpener::setCurrent(std::make_unique<BrowserStandIn>(browser, fake->certificates().caFile));
    uncaught = runtime().application().addEventListener(rt::ErrorEvent::UNCAUGHT_ERROR, [this](rt::Event& e) {
      errors.push_back(dynamic_cast<rt::ErrorEvent&>(e).text);
    });
  }
  // Builds the client with the settings as they are now.
  void start() {
    rt::HttpClient::setCurrent(std::make_unique<rt::CurlHttpClient>(rt::HttpPolicy::fromSettings()));
    cloud = std::make_unique<nimbrel::NimbrelCloudStorage>();
    cloud->waitUI = &panel;
    cloud->host = &host;
    cloud->cb_save = [this](const Bytes& b) {
      received.push_back(b);
      if (b.empty() || b[0] != 0x0A) return false;
      rt::Storage::write(localSave(), b);
      return true;
    };
    cloud->cb_userSave = [this] {
      ++confirmations;
      pendingConfirm = confirmUploads;
    };
    cloud->init(runtime().stagePtr());
  }
  void TearDown() override {
    cloud.reset();
    rt::HttpClient::setCurrent(nullptr);
    rt::UrlOpener::setCurrent(nullptr);  // joins the stand-in's threads
    uncaught.reset();
    checkNoSecretShown();
    fake.reset();
    rt::KeyValueStore::setCurrent(nullptr);
    rt::CredentialStore::setCurrent(nullptr);
    rt::Settings::instance().clear();
    RuntimeFixture::TearDown();
  }

  void checkNoSecretShown() {
    std::vector<std::string> secrets = {secret};
    for (auto& v : {fake->codes(), fake->tokens(), fake->verifiers()}) secrets.insert(secrets.end(), v.begin(), v.end());
    std::vector<std::string> shown = log;
    shown.insert(shown.end(), panel.texts.begin(), panel.texts.end());
    shown.insert(shown.end(), errors.begin(), errors.end());
    for (const auto& line : shown)
      for (const auto& s : secrets) EXPECT_EQ(line.find(s), std::string::npos) << "a secret in: " << line;
  }

  std::string localSave() const { return rt::Storage::folder() + "Kavenhall/save/ostrel.sav"; }
  std::optional<Bytes> localBytes() const { return rt::Storage::read(localSave(), 2u << 20); }
  std::string remoteFile() const { return fake->storedFile(nimbrel::calls::FILE_PATH); }
  std::optional<Bytes> remoteBytes() const { return rt::Storage::read(remoteFile(), 2u << 20); }
  void putRemote(const Bytes& b) {
    std::filesystem::create_directories(std::filesystem::path(remoteFile()).parent_path());
    std::ofstream(remoteFile(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // Ticks until the flow has ended (done or stopped) or the panel shows one of the texts.
  bool runFlow(double seconds = 30) {
    using S = nimbrel::NimbrelCloudStorage::Step;
    return testsupport::tickUntil(
        [&] {
          if (pendingConfirm) {  // the player taps OK in the confirmation a frame later
            pendingConfirm = false;
            cloud->uploadFile(true);
          }
          return cloud->step() == S::Done || cloud->step() == S::Failed;
        },
        seconds);
  }
  std::vector<std::string> storageCalls() const {
    std::vector<std::string> out;
    for (auto& c : fake->calls())
      if (c == "meta" || c == "download" || c == "upload" || c == "delete") out.push_back(c);
    return out;
  }

  testsupport::TempStorage storage;
  std::string secret;
  std::unique_ptr<cloudfake::FakeCloudService> fake;
  std::shared_ptr<BrowserLog> browser;
  std::unique_ptr<nimbrel::NimbrelCloudStorage> cloud;
  testsupport::RecordingWaitPanel panel;
  Host host;
  std::vector<Bytes> received;
  int confirmations = 0;
  bool confirmUploads = true;
  bool pendingConfirm = false;
  std::vector<std::string> errors;
  rt::Subscription uncaught;
};

}  // namespace cloude2e
