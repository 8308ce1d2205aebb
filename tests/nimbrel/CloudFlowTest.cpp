// The download and upload flows and their outcome table, on scripted HTTP.
#include <gtest/gtest.h>

#include "tests/nimbrel/CloudFixture.h"

namespace {
using namespace cloudtest;
namespace T = nimbrel::texts;
using V = std::vector<std::string>;

// On an empty log completeLogin() leaves the requests at fixed indexes: 0 token, 1 usercheck, 2
// meta. The tests answer the first storage call as index 2 and whatever follows it as index 3.
class CloudFlowTest : public CloudFixture {};

TEST_F(CloudFlowTest, TheFirstUploadGoesWithoutADelete) {
  cloud->upload();
  EXPECT_EQ(wait.last(), T::COMMUNICATING);
  EXPECT_EQ(host.dialogClosed, 1);
  completeLogin();
  ASSERT_EQ(methods(), (V{"token", "usercheck", "meta"}));
  EXPECT_EQ(net->sent[2].request.kind, "searchUpload");
  // A 404 on the meta call of an upload is no failure. It means there is no remote copy, so the
  // flow goes on to ask for the save and the later upload needs no delete.
  net->error(2, 404, R"({"error_code":31066})");
  tick();
  EXPECT_EQ(wait.last(), T::NO_REMOTE_UPLOADING);
  EXPECT_EQ(userSaveAsked, 1);
  EXPECT_FALSE(wait.shown);
  cloud->uploadFile(true);
  EXPECT_EQ(wait.last(), T::UPLOAD_START);
  ASSERT_EQ(methods(), (V{"token", "usercheck", "meta", "upload"}));
  const auto& up = net->sent[3].request;
  EXPECT_EQ(up.method, "POST");
  // rfind with position 0 tests the start of the string only, so the boundary itself may be
  // anything.
  EXPECT_EQ(up.contentType.rfind("multipart/form-data; boundary=", 0), 0u);
  std::string body(up.body.begin(), up.body.end());
  // The save holds a zero byte, so the needle is built with an explicit length; from the bare
  // literal it would end after SAV and the bytes behind it would go unchecked.
  EXPECT_NE(body.find(std::string("Content-Type: application/octet-stream\r\n\r\nSAV\0\1\2\r\n", 49)), std::string::npos);
  net->ok(3, R"({"path":"/apps/Emberlorn/ostrel.data"})");
  tick();
  EXPECT_EQ(wait.last(), T::UPLOAD_DONE);
  EXPECT_FALSE(viewShown());
}

TEST_F(CloudFlowTest, AnUploadOverAnExistingCopyDeletesItFirst) {
  cloud->upload();
  completeLogin();
  net->ok(2, R"({"list":[{"path":"/apps/Emberlorn/ostrel.data"}]})");
  tick();
  cloud->uploadFile(true);
  // The delete goes out alone. The upload waits for its answer, as the list after the next tick
  // shows.
  ASSERT_EQ(methods(), (V{"token", "usercheck", "meta", "delete"}));
  const auto& del = net->sent[3].request;
  EXPECT_EQ(std::string(del.body.begin(), del.body.end()), "post=true");
  EXPECT_EQ(del.contentType, "application/x-www-form-urlencoded");
  net->ok(3, "{}");
  tick();
  ASSERT_EQ(methods(), (V{"token", "usercheck", "meta", "delete", "upload"}));
  net->ok(4, "{}");
  tick();
  EXPECT_EQ(wait.last(), T::UPLOAD_DONE);
}

TEST_F(CloudFlowTest, ClosingTheConfirmationSendsNothingMore) {
  cloud->upload();
  completeLogin();
  // An ok meta answer counts as an existing copy even when its object is empty; the other tests
  // use the same short form.
  net->ok(2, "{}");
  tick();
  cloud->uploadFile(false);
  // Several ticks give a wrongly queued delete or upload the time to appear before the count is
  // taken.
  tick(3);
  EXPECT_EQ(net->sent.size(), 3u);
}

TEST_F(CloudFlowTest, TheDownloadHandsTheBytesOverUnchanged) {
  cloud->download();
  completeLogin();
  // Unlike an upload, a download asks for no confirmation: the ok meta answer starts the transfer
  // by itself.
  net->ok(2, "{}");
  tick();
  EXPECT_EQ(wait.last(), T::SYNC_START);
  ASSERT_EQ(methods(), (V{"token", "usercheck", "meta", "download"}));
  rt::HttpResponse r;
  r.outcome = rt::HttpOutcome::Ok;
  r.status = 200;
  // The zero byte, the line ends and the bytes that are not valid UTF-8 would be changed or cut by
  // any detour through text.
  r.body = {0x0A, 0x00, 0x0D, 0x0A, 0xFF, 0xFE, 0x80};
  net->answer(3, r);
  tick();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], r.body);
  EXPECT_EQ(wait.last(), T::DOWNLOAD_DONE);
  EXPECT_FALSE(viewShown());
}

TEST_F(CloudFlowTest, ADownloadThePlayCoreRefusesSaysSo) {
  acceptSave = false;
  cloud->download();
  completeLogin();
  net->ok(2, "{}");
  tick();
  net->ok(3, "<html>not a save</html>");
  tick();
  // The bytes are handed over once even though they are refused; the refusal only changes the
  // closing text.
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_EQ(wait.last(), T::DOWNLOAD_FAILED);
}

// Each failure of a storage call: the panel text, the login view, and the calls that follow.
TEST_F(CloudFlowTest, FailuresOfTheStorageCallsFollowTheTable) {
  struct Row {
    std::string name;
    bool upload;
    std::string failAt;  // the method that fails
    int status;          // 0: no answer; -1: over the size cap
    std::string text;
    bool viewShownAfter;
    V calls;             // after the login's token and user check
  };
  // A meta 404 has a row for the download only, because for an upload it is the normal first run.
  // Once the delete has gone through, an HTTP error and a lost answer give the same text, since
  // the remote copy is gone either way.
  std::vector<Row> rows = {
      {"download, never uploaded", false, "meta", 404, T::NEVER_UPLOADED, false, {"meta"}},
      {"download, meta 500", false, "meta", 500, T::NETWORK_ERROR, false, {"meta"}},
      {"download, meta without answer", false, "meta", 0, T::NETWORK_ERROR, false, {"meta"}},
      {"download 500", false, "download", 500, T::DOWNLOAD_FAILED, false, {"meta", "download"}},
      {"download over the cap", false, "download", -1, T::DOWNLOAD_FAILED, false, {"meta", "download"}},
      {"download without answer", false, "download", 0, T::NETWORK_ERROR, false, {"meta", "download"}},
      {"upload, meta 401", true, "meta", 401, T::NETWORK_ERROR, false, {"meta"}},
      {"upload, meta without answer", true, "meta", 0, T::NETWORK_ERROR, false, {"meta"}},
      {"delete 500", true, "delete", 500, T::NETWORK_ERROR, false, {"meta", "delete"}},
      {"upload 500 after the delete", true, "upload", 500, T::UPLOAD_FAILED_REMOTE_DELETED, false,
       {"meta", "delete", "upload"}},
      {"upload lost after the delete", true, "upload", 0, T::UPLOAD_FAILED_REMOTE_DELETED, false,
       {"meta", "delete", "upload"}},
  };
  // The rows share one client, so a token stored by an earlier row is still there for the next.
  // The request log and the saved bytes are cleared, which makes the calls found at the end this
  // row's own.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    net->sent.clear();
    saved.clear();
    if (row.upload) cloud->upload();
    else cloud->download();
    // A row that opens the login view goes through the whole login; one that finds a stored token
    // has only its user check to answer.
    if (viewShown()) completeLogin();
    else {
      tick();
      net->ok(net->last(), R"({"uid":"42"})");  // the stored token's user check
      tick();
    }
    // Answers each call with ok until the failing one comes up. For "upload 500 after the delete"
    // that is meta ok, confirmation, delete ok, then a 500 on the upload and the end of the loop.
    for (;;) {
      std::size_t i = net->last();
      std::string m = method(i);
      if (m == row.failAt) {
        if (row.status == 0) net->noAnswer(i);
        else if (row.status == -1) {
          // The status is 200 here, so the flow can tell this failure from a good download only by
          // the outcome and the size flag.
          rt::HttpResponse r;
          r.outcome = rt::HttpOutcome::IoErrorAnswered;
          r.status = 200;
          r.tooLarge = true;
          net->answer(i, r);
        } else net->error(i, row.status, R"({"error_code":1})");
        tick();
        break;
      }
      net->ok(i, "{}");
      tick();
      if (m == "meta" && row.upload) cloud->uploadFile(true);
    }
    // Leaves time for a call that should not follow the failure; it would show up as an extra
    // entry in calls.
    tick(2);
    V calls;
    for (auto& m : methods())
      if (m != "token" && m != "usercheck") calls.push_back(m);
    EXPECT_EQ(calls, row.calls);
    EXPECT_EQ(wait.last(), row.text);
    EXPECT_EQ(viewShown(), row.viewShownAfter);
    EXPECT_TRUE(saved.empty());
    cloud->platform->hideLoginUI();
  }
}

TEST_F(CloudFlowTest, LoginFailuresEndTheFlowWithTheirTexts) {
  struct Row {
    std::string name;
    // Runs after download() has opened the login page, because the state it puts into the address
    // belongs to that page.
    std::function<void()> act;
    std::string text;
  };
  std::vector<Row> rows = {
      {"refused",
       [this] { view.location = std::string(RETURN) + "?error=access_denied&state=" + stateOfLastLoginPage(); },
       T::ENDED_1},
      {"no code", [this] { view.location = std::string(RETURN) + "?state=" + stateOfLastLoginPage(); }, T::ENDED_2},
      {"token refused", [this] {
         // This row ticks by itself: the token request exists only after the poll has seen the new
         // address, and only then can it be answered.
         view.location = std::string(RETURN) + "?code=C&state=" + oauth2::urlEncode(stateOfLastLoginPage());
         tick();
         net->error(net->last(), 400, R"({"error":"invalid_grant"})");
       }, T::ENDED_3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Without a stored token download() has to open the login page, whose state the row's action
    // reads.
    cloud->platform->logOut();
    cloud->download();
    row.act();
    tick(2);
    EXPECT_EQ(wait.last(), row.text);
    EXPECT_FALSE(viewShown());
    EXPECT_EQ(cloud->step(), nimbrel::NimbrelCloudStorage::Step::Failed);
  }
}

TEST_F(CloudFlowTest, AUserCheckWithoutAnswerShowsTheNetworkTextAndOpensTheViewAgain) {
  cloud->download();
  completeLogin();  // the token is stored now
  net->ok(2, "{}");
  tick();
  net->ok(3, "x");
  tick();
  cloud->download();
  tick();
  ASSERT_EQ(method(net->last()), "usercheck");
  // Taken before the failure, so that a needless hide of a view that is not shown would be
  // noticed.
  int detachedBefore = view.detached;
  net->noAnswer(net->last());
  tick();
  EXPECT_EQ(wait.last(), T::NETWORK_ERROR);
  EXPECT_EQ(view.detached, detachedBefore) << "the view was not shown; hiding it changes nothing";
  EXPECT_TRUE(viewShown()) << "the login view opens again after the network text";
  completeLogin();
  EXPECT_EQ(method(net->last()), "meta");
}

TEST_F(CloudFlowTest, ASecondFlowWithinTheTokensLifetimeShowsNoView) {
  cloud->download();
  completeLogin();
  net->ok(2, "{}");
  tick();
  net->ok(3, "x");
  tick();
  // The count of loaded pages is compared later, which also catches a view that opened and closed
  // again in between.
  std::size_t views = view.loaded.size();
  net->sent.clear();
  cloud->upload();
  tick();
  EXPECT_EQ(view.loaded.size(), views);
  EXPECT_EQ(methods(), V{"usercheck"});
  net->ok(0, R"({"uid":"42"})");
  tick();
  EXPECT_EQ(methods(), (V{"usercheck", "meta"}));
  EXPECT_EQ(net->sent[1].request.kind, "searchUpload");
}

TEST_F(CloudFlowTest, AStaleLoginWaitDoesNotRunItsFlowLater) {
  cloud->download();
  // Ends the download while it still waits for its login. Were that wait kept, the upload's login
  // would start both flows and two meta calls would appear.
  view.location = std::string(RETURN) + "?error=access_denied&state=" + stateOfLastLoginPage();
  tick();
  EXPECT_EQ(wait.last(), T::ENDED_1);
  cloud->upload();
  completeLogin();
  V calls;
  for (auto& m : methods())
    if (m != "token" && m != "usercheck") calls.push_back(m);
  EXPECT_EQ(calls, V{"meta"});
  EXPECT_EQ(net->sent.back().request.kind, "searchUpload");
}

TEST_F(CloudFlowTest, AnswersOfASupersededFlowAreDropped) {
  cloud->download();
  completeLogin();
  std::size_t oldMeta = net->last();
  // The token is already stored, so the upload begins with a user check of its own, answered below
  // before the late meta answer arrives.
  cloud->upload();  // before the download's meta is answered
  EXPECT_TRUE(net->sent[oldMeta].cancelled);
  tick();
  net->ok(net->last(), R"({"uid":"42"})");
  tick();
  net->ok(oldMeta, "{}");  // arrives anyway: nothing happens
  tick();
  // This is the text a download shows once its meta answer is taken, so its absence proves that
  // the late answer was dropped.
  EXPECT_NE(wait.last(), T::SYNC_START);
  EXPECT_EQ(net->sent.back().request.kind, "searchUpload");
}

TEST_F(CloudFlowTest, ARefusedStorageCallGoesToTheUncaughtErrorRouteByItsLabel) {
  cloud->upload();
  completeLogin();
  net->refuse(2);
  tick();
  ASSERT_EQ(errors.size(), 1u);
  // The label in the message is the kind of the refused request.
  EXPECT_EQ(errors[0], "security refusal of searchUpload");
  EXPECT_EQ(cloud->step(), nimbrel::NimbrelCloudStorage::Step::Failed);
  EXPECT_EQ(net->sent.size(), 3u);
}

TEST_F(CloudFlowTest, TheUploadBytesAreTakenAtTheConfirmation) {
  cloud->upload();
  completeLogin();
  net->error(2, 404, "{}");
  tick();
  // Changed after the meta answer but before the confirmation: the body must hold these bytes and
  // not the ones the save had when upload() was called.
  host.save = {9, 9, 9};
  cloud->uploadFile(true);
  std::string body(net->sent.back().request.body.begin(), net->sent.back().request.body.end());
  EXPECT_NE(body.find("\r\n\r\n\x09\x09\x09\r\n"), std::string::npos);
  cloud->uploadFile(true);  // a second OK sends nothing more
  EXPECT_EQ(net->sent.size(), 4u);
}

}  // namespace
