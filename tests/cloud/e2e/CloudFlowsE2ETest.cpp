// Both cloud flows end to end on loopback through real HTTPS, with the local save and the
// remote copy byte-checked after each.
#include <gtest/gtest.h>

#include <future>
#include <regex>

#include "src/oauth2/UrlPairs.h"
#include "tests/cloud/e2e/CloudE2EFixture.h"
#include "tests/support/DeadPort.h"

namespace {
using namespace cloude2e;
using S = nimbrel::NimbrelCloudStorage::Step;
using V = std::vector<std::string>;

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object per test,
// so the fake, the panel and the counters start empty; within one test they add up, which matters
// where several flows run.
class CloudFlowsE2E : public CloudE2E {};

TEST_F(CloudFlowsE2E, LoginThenUploadWithNoRemoteCopy) {
  start();
  cloud->upload();
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(cloud->step(), S::Done);
  // With no remote copy the flow goes from the meta call straight to the upload, so no
  // confirmation or delete stands between these texts.
  EXPECT_EQ(panel.texts, (V{T::COMMUNICATING, T::NO_REMOTE_UPLOADING, T::UPLOAD_START, T::UPLOAD_DONE}));
  EXPECT_EQ(remoteBytes(), host.save);
  EXPECT_EQ(storageCalls(), (V{"meta", "upload"}));
  EXPECT_FALSE(localBytes()) << "an upload writes no local file";
  ASSERT_EQ(browser->returnPages.size(), 1u);
  EXPECT_NE(browser->returnPages[0].find("You can close this tab"), std::string::npos);
  EXPECT_EQ(fake->calls().at(0), "authorize");
  EXPECT_EQ(fake->calls().at(1), "token");
  EXPECT_EQ(fake->calls().at(2), "usercheck");
}

TEST_F(CloudFlowsE2E, UploadOverAnExistingCopyThenASecondFlowWithoutLogin) {
  // Written straight into the fake's folder, so it leaves no entry in the fake's calls. The meta
  // call then finds a copy, and the upload has to pass the confirmation, which runFlow answers.
  putRemote({0x0A, 1, 2, 3});
  start();
  cloud->upload();
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(panel.last(), T::UPLOAD_DONE);
  EXPECT_EQ(storageCalls(), (V{"meta", "delete", "upload"}));
  EXPECT_EQ(remoteBytes(), host.save);
  // Within the token's lifetime the next flow does not open the browser again.
  cloud->download();
  // Done was also the end of the first flow. Had download() left the step there, runFlow would
  // return early and the last text would still be UPLOAD_DONE.
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(browser->opened, 1);
  EXPECT_EQ(panel.last(), T::DOWNLOAD_DONE);
  EXPECT_EQ(localBytes(), host.save);
}

TEST_F(CloudFlowsE2E, DownloadWritesTheRemoteBytesAsTheLocalSave) {
  // The leading 0x0A gets the bytes past the fixture's cb_save. The rest would show damage from
  // text handling: a zero byte, a CR LF pair and bytes that are not valid UTF-8.
  Bytes remote = {0x0A, 0x00, 0x0D, 0x0A, 0xFF, 0xFE, 0x80};
  putRemote(remote);
  start();
  cloud->download();
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(panel.texts, (V{T::COMMUNICATING, T::SYNC_START, T::DOWNLOAD_DONE}));
  // Checks what cb_save was handed apart from what reached the disk, so a transfer error can be
  // told from a write error.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], remote);
  EXPECT_EQ(localBytes(), remote);
}

TEST_F(CloudFlowsE2E, ClosingTheConfirmationLeavesTheRemoteCopy) {
  putRemote({0x0A, 7});
  confirmUploads = false;
  start();
  cloud->upload();
  // With confirmUploads off, cb_userSave counts the request but uploadFile is not called. The flow
  // is left waiting, so the test waits for the count instead of using runFlow, which needs Done or
  // Failed.
  ASSERT_TRUE(testsupport::tickUntil([&] { return confirmations == 1; }));
  // Extra frames, so that a delete or upload sent without the player's OK would have time to show
  // up.
  for (int i = 0; i < 20; ++i) tick();
  EXPECT_EQ(storageCalls(), V{"meta"});
  EXPECT_EQ(remoteBytes(), (Bytes{0x0A, 7}));
}

// Each failure the service can give, switched on in the fake.
TEST_F(CloudFlowsE2E, FailureRowsLeaveTheSavesAsTheyWere) {
  struct Row {
    std::string name;
    bool upload;
    bool remoteBefore;
    // The fake's call to break and how; an empty call leaves the service working, as in the first
    // row.
    std::string call, mode;
    std::string text;
    V calls;
    bool remoteAfter;
  };
  Bytes oldRemote = {0x0A, 0x55};
  // The last two rows break the same call. With a copy present, the delete has already gone
  // through when the upload fails, so the copy is lost and the text says so; without one, nothing
  // was lost and the plain network text is enough.
  std::vector<Row> rows = {
      {"download, never uploaded", false, false, "", "", T::NEVER_UPLOADED, {"meta"}, false},
      {"download, meta 500", false, true, "meta", "500", T::NETWORK_ERROR, {"meta"}, true},
      {"download 500", false, true, "download", "500", T::DOWNLOAD_FAILED, {"meta", "download"}, true},
      {"download over 1 MiB", false, true, "download", "big", T::DOWNLOAD_FAILED, {"meta", "download"}, true},
      {"download of no save", false, true, "download", "garbage", T::DOWNLOAD_FAILED, {"meta", "download"}, true},
      {"upload, meta 500", true, true, "meta", "500", T::NETWORK_ERROR, {"meta"}, true},
      {"delete 500", true, true, "delete", "500", T::NETWORK_ERROR, {"meta", "delete"}, true},
      {"upload 500 after the delete", true, true, "upload", "500", T::UPLOAD_FAILED_REMOTE_DELETED,
       {"meta", "delete", "upload"}, false},
      {"upload 500, no copy before", true, false, "upload", "500", T::NETWORK_ERROR, {"meta", "upload"}, false},
  };
  // Differs from oldRemote and from host.save, so an overwrite by either would be noticed.
  Bytes local = {0x0A, 0x4C, 0x4F, 0x43};
  rt::Storage::write(localSave(), local);
  start();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows share one fake, and an earlier row may have left its copy behind. A missing file is no
    // error for remove.
    std::filesystem::remove(remoteFile());
    if (row.remoteBefore) putRemote(oldRemote);
    // A switch left from the row before would end this one too early: meta 500 would stop the
    // download 500 row before its download.
    fake->clearFails();
    if (!row.call.empty()) fake->setFail(row.call, row.mode);
    // The fake's call list keeps growing over the rows, so this row's calls are those from this
    // index on.
    auto before = fake->calls().size();
    cloud->platform->logOut();
    row.upload ? cloud->upload() : cloud->download();
    ASSERT_TRUE(runFlow());
    EXPECT_EQ(cloud->step(), S::Failed);
    EXPECT_EQ(panel.last(), row.text);
    V calls;
    auto all = fake->calls();
    for (auto i = before; i < all.size(); ++i)
      if (all[i] == "meta" || all[i] == "download" || all[i] == "upload" || all[i] == "delete") calls.push_back(all[i]);
    EXPECT_EQ(calls, row.calls);
    EXPECT_EQ(localBytes(), local) << "the local save is untouched";
    if (row.remoteAfter) EXPECT_EQ(remoteBytes(), oldRemote);
    else EXPECT_FALSE(remoteBytes());
  }
}

TEST_F(CloudFlowsE2E, LoginFailuresShowTheirTexts) {
  struct Row {
    std::string name;
    cloudfake::LoginPage page;
    bool deny;
    // Also tells whether a token request is expected: it is filled in just for the rows where the
    // login gets as far as a code.
    std::string tokenFail;
    std::string text;
  };
  std::vector<Row> rows = {
      {"the player denies", cloudfake::LoginPage::Page, true, "", T::ENDED_1},
      {"no code", cloudfake::LoginPage::NoCode, false, "", T::ENDED_2},
      {"token endpoint fails", cloudfake::LoginPage::AutoGrant, false, "500", T::ENDED_3},
      {"token answer not JSON", cloudfake::LoginPage::AutoGrant, false, "notjson", T::ENDED_3},
  };
  start();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fake->setLoginPage(row.page);
    // A plain bool read on the browser's thread, so it has to be set before download() opens the
    // page.
    browser->deny = row.deny;
    fake->clearFails();
    if (!row.tokenFail.empty()) fake->setFail("token", row.tokenFail);
    auto before = fake->calls().size();
    cloud->download();
    ASSERT_TRUE(runFlow());
    EXPECT_EQ(panel.last(), row.text);
    auto all = fake->calls();
    bool tokenAsked = std::find(all.begin() + static_cast<long>(before), all.end(), "token") != all.end();
    EXPECT_EQ(tokenAsked, !row.tokenFail.empty()) << "no token request without this login's code";
    // Counted over all rows so far: a login that fails must not lead to a storage call.
    EXPECT_EQ(storageCalls().size(), 0u);
  }
}

// Any local process can reach the return listener while a login waits: nothing it sends without
// this login's state ends the login, and the genuine return still completes the flow.
TEST_F(CloudFlowsE2E, ForgedReturnsAreRefusedAndTheLoginWaitsForTheGenuineOne) {
  putRemote({0x0A, 3});
  auto opener = std::make_unique<rt::RecordingUrlOpener>();
  // setCurrent takes ownership, so this plain pointer is kept to read the recorded calls. It stays
  // valid until another opener is set, which happens in TearDown.
  auto* opened = opener.get();
  rt::UrlOpener::setCurrent(std::move(opener));
  start();
  cloud->download();
  // No tick comes before this check, so download() itself must have opened the login page.
  ASSERT_EQ(opened->calls.size(), 1u);
  const std::string loginPage = opened->calls[0].url;
  auto pairs = oauth2::decodePairs(oauth2::splitLocation(loginPage).rest.value_or(""));
  std::smatch m;
  // The listener's port is not known beforehand; it is taken from the return address inside the
  // login page's own query.
  const std::string returnAddress = oauth2::valueOf(pairs, "redirect_uri").value_or("");
  ASSERT_TRUE(std::regex_match(returnAddress, m, std::regex("^http://127\\.0\\.0\\.1:([0-9]+)(/.*)$")));
  const int port = std::stoi(m[1].str());
  // Sends the request from another thread so that frames go on while it waits for the answer. The
  // result is the HTTP status, or 0 when no answer came.
  auto ask = [&](const std::string& target) {
    auto f = std::async(std::launch::async, [=] {
      httplib::Client c("127.0.0.1", port);
      c.set_read_timeout(10, 0);
      auto r = c.Get(target.c_str());
      return r ? r->status : 0;
    });
    testsupport::tickUntil([&] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return f.get();
  };
  struct Row {
    std::string target;
    int status;
  };
  std::vector<Row> rows = {
      {"/index.html?error=access_denied", 400},                  // a refusal without the state
      {"/index.html?error=access_denied&state=1.forged", 400},  // with another state
      {"/index.html?code=x&state=forged", 400},                 // a code with another state
      {"/index.html?code=x", 400},                              // a code without the state
      {"/other.html?code=x&state=forged", 404},                 // another page
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.target);
    EXPECT_EQ(ask(row.target), row.status) << "0: the listener was closed";
    // A few frames for the client to act on the refused request, before checking that the login is
    // still waiting.
    tick(3);
    EXPECT_EQ(cloud->step(), S::LoggingIn);
    EXPECT_EQ(panel.last(), T::COMMUNICATING);
  }
  // The player's browser comes back with the service's answer.
  BrowserStandIn player(browser, fake->certificates().caFile);
  // Opens the recorded address itself, so the service's answer carries the state of the login that
  // is waiting.
  player.open(loginPage, "_blank");
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(panel.last(), T::DOWNLOAD_DONE);
  EXPECT_EQ(localBytes(), (Bytes{0x0A, 3}));
}

TEST_F(CloudFlowsE2E, AFailedUserCheckOpensTheLoginAgain) {
  putRemote({0x0A, 9});
  fake->setFail("usercheck", "500");
  start();
  cloud->download();
  // The failure stays on until the browser has opened twice, which shows that the failed check led
  // to a new login. More openings may follow before the switch is cleared, hence at least two.
  ASSERT_TRUE(testsupport::tickUntil([&] { return browser->opened >= 2; }));
  fake->clearFails();
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(panel.last(), T::DOWNLOAD_DONE);
  EXPECT_EQ(localBytes(), (Bytes{0x0A, 9}));
}

TEST_F(CloudFlowsE2E, AStorageServiceOutOfReachGivesTheNetworkText) {
  int deadPort = testsupport::deadPort();
  // Replaces just the storage address, before start() builds the client, so the login still works
  // against the fake and the first storage request is what fails.
  rt::Settings::instance().set("nimbrel-storage", "https://127.0.0.1:" + std::to_string(deadPort));
  start();
  cloud->upload();
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(panel.last(), T::NETWORK_ERROR);
  EXPECT_TRUE(storageCalls().empty());
}

TEST_F(CloudFlowsE2E, AnUntrustedStorageServiceIsRefusedThroughTheErrorRoute) {
  // The fake's certificate names 127.0.0.1 only.
  rt::Settings::instance().set("nimbrel-storage", "https://localhost:" + std::to_string(fake->port()));
  start();
  cloud->upload();
  ASSERT_TRUE(runFlow());
  EXPECT_EQ(errors, V{"security refusal of searchUpload"});
  EXPECT_TRUE(storageCalls().empty());
}

}  // namespace
