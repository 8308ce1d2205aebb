// The request loader's one outcome, the service calls' events, and the token at rest.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/storage/KeyValueStore.h"
#include "tests/oauth2/OAuth2Fixture.h"
#include "tests/support/TempStorage.h"

namespace {
using namespace oauth2test;

class LoaderTest : public OAuth2Fixture {};

TEST_F(LoaderTest, ALoaderReportsExactlyOneOutcome) {
  // The handlers add 1, 100 and 10, so the final sum tells which of them ran and how often; 1
  // means the first success handler, once.
  auto loader = oauth2::RequestLoader::create("x");
  int calls = 0;
  loader->addHandler(oauth2::RequestLoader::Outcome::Success, [&](auto&, auto&) { ++calls; });
  loader->addHandler(oauth2::RequestLoader::Outcome::Success, [&](auto&, auto&) { calls += 100; });  // not added
  loader->addHandler(oauth2::RequestLoader::Outcome::IoError, [&](auto&, auto&) { calls += 10; });
  rt::HttpRequest r;
  r.url = "https://svc.test/";
  loader->load(r);
  net->ok(0, "a");
  // This second answer to the same request, and the direct deliver() below, come after the outcome
  // is settled and must not reach the error handler.
  net->error(0, 500);
  tick();
  rt::HttpResponse late;
  late.outcome = rt::HttpOutcome::IoErrorAnswered;
  loader->deliver(late);
  EXPECT_EQ(calls, 1);
}

TEST_F(LoaderTest, ServiceCallsCarryTheTokenAndReportTheirOutcome) {
  client->accessToken = "TOK";
  std::vector<std::unique_ptr<oauth2::APIErrorEvent>> errors;
  subs += client->addEventListener("apiError", [&](rt::Event& e) {
    // Copies are kept because the checks run after the events have been dispatched.
    errors.push_back(std::make_unique<oauth2::APIErrorEvent>(dynamic_cast<oauth2::APIErrorEvent&>(e)));
  });
  std::string raw;
  subs += client->addEventListener("apiComplete", [&](rt::Event& e) { raw = oauth2::rawText(dynamic_cast<oauth2::APIEvent&>(e).rawData); });
  // Three calls with one outcome each: index 0 succeeds, 1 is answered with a 404 and 2 gets no
  // answer. The labels a, b and c lead from an event back to its call.
  client->callAPI("https://storage.test/file", "a", oauth2::Pairs{{"method", "meta"}});
  client->callAPI("https://storage.test/file", "b");
  client->callAPI("https://storage.test/file", "c");
  auto q = queryOf(net->sent[0].request);
  EXPECT_EQ(oauth2::valueOf(q, "access_token"), "TOK");
  EXPECT_EQ(oauth2::valueOf(q, "method"), "meta");
  // A missing value becomes -1, which fails the lower bound; a present one must be at least 0 and
  // below 1.
  double random = std::stod(oauth2::valueOf(q, "random").value_or("-1"));
  EXPECT_GE(random, 0.0);
  EXPECT_LT(random, 1.0);
  EXPECT_EQ(net->sent[0].request.kind, "a");
  net->ok(0, R"({"list":[]})");
  net->error(1, 404, R"({"error_code":31066})");
  net->noAnswer(2);
  tick();
  EXPECT_EQ(raw, R"({"list":[]})");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]->apiType, "b");
  EXPECT_EQ(errors[0]->status, 404);
  // An error's body is kept as raw text, and data() reads the same body as JSON.
  EXPECT_EQ(oauth2::rawText(errors[0]->rawData), R"({"error_code":31066})");
  EXPECT_EQ(errors[0]->data()["error_code"], 31066);
  EXPECT_FALSE(errors[1]->answered());
}

TEST_F(LoaderTest, ARefusedCallIsPassedOnNamingItsLabelOnly) {
  std::string text;
  subs += client->addEventListener("securityError", [&](rt::Event& e) { text = dynamic_cast<rt::ErrorEvent&>(e).text; });
  client->accessToken = "TOK";
  client->callAPI("https://storage.test/file", "uploadFile");
  net->refuse(0);
  tick();
  // The whole text is compared, so an address or a token added to it would fail the test.
  EXPECT_EQ(text, "security refusal of uploadFile");
}

TEST(TokenAtRestTest, TheRecordFileHoldsNoTokenAndA64BitTime) {
  testsupport::TempStorage storage;
  rt::KeyValueStore::setCurrent(std::make_unique<rt::FileKeyValueStore>());
  rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
  oauth2::TokenStore store(CLIENT_ID);
  // The time is past 2147483647, the largest signed 32-bit value, and has a fraction. It must come
  // back from the file as the whole number 4102444800, neither wrapped nor rounded up.
  store.write("the-token-value", 2592000, 4102444800.5);  // after 2038
  std::ifstream in(rt::FileKeyValueStore::fileOf("orvek/oauth2/v1", "/"));
  std::stringstream text;
  text << in.rdbuf();
  // The token goes to the credential store and the file keeps the times under the client id;
  // read() below brings the two together again.
  EXPECT_EQ(text.str().find("the-token-value"), std::string::npos) << text.str();
  auto j = nlohmann::json::parse(text.str());
  EXPECT_EQ(j[CLIENT_ID]["record_in"], 4102444800LL);
  EXPECT_EQ(j[CLIENT_ID]["expires_in"], 2592000);
  EXPECT_EQ(store.read().access_token, "the-token-value");
  // The current stores are set for the whole process, so they are taken away before the temporary
  // storage goes out of scope.
  rt::KeyValueStore::setCurrent(nullptr);
  rt::CredentialStore::setCurrent(nullptr);
}

}  // namespace
