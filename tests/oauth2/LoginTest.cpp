// The login: the poll, the authorize address, the return address, the token answer, the
// lifetime test and the user check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "src/oauth2/LoginSecrets.h"
#include "tests/oauth2/OAuth2Fixture.h"
#include "tests/support/TempStorage.h"

namespace {
using namespace oauth2test;
using oauth2::Pairs;
using oauth2::valueOf;

// The client's clock stands still at NOW, so a token's age depends only on the time written into
// its record.
class LoginTest : public OAuth2Fixture {};

TEST_F(LoginTest, ThePollPassesEachNewAddressOnceAndForgetsItOnHide) {
  showLogin();
  view.location = "https://svc.test/page1";
  // Five polls of an unchanged address must give a single check.
  tick(5);
  EXPECT_EQ(client->checked, std::vector<std::string>{"https://svc.test/page1"});
  view.location = "https://svc.test/page2";
  tick(2);
  EXPECT_EQ(client->checked.size(), 2u);
  client->hideLoginUI();
  tick(2);
  EXPECT_EQ(client->checked.size(), 2u) << "a hidden view is not polled";
  client->login("mobile");
  // Equal to the last address seen before the hide. It is passed on again only because hiding the
  // view cleared what the poll remembered.
  view.location = "https://svc.test/page2";
  tick(1);
  EXPECT_EQ(client->checked.size(), 3u) << "the same address again after a new show";
  // Only hideLoginUI() detached the view; the second login did not detach it again.
  EXPECT_EQ(view.detached, 1);
}

TEST_F(LoginTest, TheAuthorizeAddressCarriesExactlyItsPairsWithAFreshStateAndPkce) {
  std::string state = showLogin();
  ASSERT_EQ(view.loaded.back().rfind("https://svc.test/oauth/2.0/authorize?", 0), 0u);
  Pairs p = authorizePairs();
  // A map keeps one entry for each name, so a repeated pair would make it smaller than the list it
  // was built from.
  std::map<std::string, std::string> m(p.begin(), p.end());
  EXPECT_EQ(m.size(), p.size()) << "no pair twice";
  std::set<std::string> names;
  for (auto& [k, v] : p) names.insert(k);
  // Comparing whole sets fails on a missing name as well as on an extra one.
  EXPECT_EQ(names, (std::set<std::string>{"client_id", "redirect_uri", "response_type", "display", "scope", "state",
                                           "code_challenge", "code_challenge_method"}));
  EXPECT_EQ(m["client_id"], CLIENT_ID);
  EXPECT_EQ(m["redirect_uri"], RETURN);
  EXPECT_EQ(m["response_type"], "code");
  EXPECT_EQ(m["display"], "mobile");
  EXPECT_EQ(m["scope"], "basic,storvane");
  EXPECT_TRUE(std::regex_match(state, std::regex("^1\\.[0-9a-f]{32}$"))) << state;  // 128 random bits
  EXPECT_EQ(m["code_challenge_method"], "S256");
  // A SHA-256 digest has 256 bits, and base64url without padding carries 6 in each character: 256
  // / 6 rounds up to 43.
  EXPECT_EQ(m["code_challenge"].size(), 43u);
  client->hideLoginUI();
  EXPECT_NE(showLogin(), state) << "every login draws its own state";
}

TEST_F(LoginTest, TheBaseClientHasNoAddressOfItsOwn) {
  // The base class throws instead of giving an address, so each provider has to override it. The
  // try block is used because the text of the exception is compared too.
  oauth2::OAuth2 base("id", "secret");
  try {
    (void)base.oauthBaseURL();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "错误：未 override oauthBaseURL!!!");
  }
}

TEST_F(LoginTest, VisitedAddressesGiveTheirEvents) {
  struct Row {
    std::string address;  // "$R" is the return address, "$S" the login's state
    std::string event;    // "" for none
    bool shownAfter;
  };
  // A denial with the login's state ends the login and closes the view, whether it stands in the
  // query or behind the hash sign. A code error is reported but leaves the view open, so the
  // player can still go on.
  std::vector<Row> rows = {
      {"https://svc.test/oauth/2.0/authorize?error=access_denied&state=$S", "authorizationDeniedError", false},
      {"$R?error=access_denied&state=$S", "authorizationDeniedError", false},
      {"?x#error=access_denied&state=$S", "authorizationDeniedError", false},
      {"$R?foo=bar&state=$S", "authorizationCodeError", true},
      {"https://svc.test/p?code", "authorizationCodeError", true},
      {"https://svc.test/p?a=1", "", true},
      // Without this login's state an address is no outcome of it: the login waits on.
      {"$R", "", true},
      {"$R?code=abc", "", true},
      {"$R?code=abc&state=1.forged", "", true},
      {"$R?error=access_denied", "", true},
      {"$R?error=access_denied&state=1.forged", "", true},
      {"https://svc.test/oauth/2.0/authorize?error=access_denied", "", true},
      {"$R#access_token=T&expires_in=60&state=0.x", "", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.address);
    events.clear();
    // Each row needs a login of its own, since the state put in for "$S" has to be the one the
    // client currently waits for.
    std::string state = showLogin();
    std::string a = row.address;
    // Neither the return address nor a state contains a dollar sign, which regex_replace would
    // read as a reference in the replacement text.
    a = std::regex_replace(a, std::regex("\\$R"), RETURN);
    a = std::regex_replace(a, std::regex("\\$S"), state);
    std::size_t before = net->sent.size();
    // Called directly instead of through the poll, so the result is there without a tick.
    client->checkAuthorizeURL(a);
    EXPECT_EQ(events, row.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.event});
    EXPECT_EQ(plugin->shown(), row.shownAfter);
    EXPECT_EQ(net->sent.size(), before) << "no token request";
    // Some rows leave the view open; hiding it lets the next one start from a closed view.
    client->hideLoginUI();
  }
}

TEST_F(LoginTest, ACodeWithTheLoginsStateClosesTheViewAndPostsOneTokenRequest) {
  std::string state = showLogin();
  // Read while the login page is the last one loaded. The verifier posted later must hash to this
  // value, which ties the token request to this login.
  std::string challenge = *valueOf(authorizePairs(), "code_challenge");
  client->checkAuthorizeURL(std::string(RETURN) + "?code=abc&state=" + oauth2::urlEncode(state));
  EXPECT_FALSE(plugin->shown());
  // The request is sent within checkAuthorizeURL, so no tick is needed before looking at it.
  ASSERT_EQ(net->sent.size(), 1u);
  const auto& r = net->sent[0].request;
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, "https://svc.test/oauth/2.0/token") << "nothing in the address";
  EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
  Pairs body = bodyOf(r);
  std::map<std::string, std::string> m(body.begin(), body.end());
  EXPECT_EQ(m.size(), 6u);
  EXPECT_EQ(m["code"], "abc");
  EXPECT_EQ(m["client_id"], CLIENT_ID);
  EXPECT_EQ(m["client_secret"], SECRET);
  EXPECT_EQ(m["grant_type"], "authorization_code");
  EXPECT_EQ(m["redirect_uri"], RETURN);
  EXPECT_EQ(oauth2::pkceChallenge(m["code_verifier"]), challenge);
  // The same return again is not taken a second time.
  events.clear();
  client->checkAuthorizeURL(std::string(RETURN) + "?code=abc&state=" + oauth2::urlEncode(state));
  EXPECT_EQ(net->sent.size(), 1u);
}

TEST_F(LoginTest, ATokenInTheReturnAddressIsStoredAndCheckedWithoutATokenRequest) {
  std::string state = showLogin();
  client->checkAuthorizeURL(std::string(RETURN) + "#access_token=T&expires_in=3600&state=" + state);
  EXPECT_FALSE(plugin->shown());
  auto entry = oauth2::TokenStore(CLIENT_ID).read();
  EXPECT_EQ(entry.access_token, "T");
  // A lifetime taken from the address stays text, while one from a JSON answer stays a number. The
  // lifetime test accepts both forms.
  EXPECT_EQ(entry.expires_in, nlohmann::json("3600"));
  // The clock gives 1800000000.25; the record holds whole seconds.
  EXPECT_EQ(entry.record_in, 1800000000);
  // The one request is the user check, sent with the new token; there was no code to exchange.
  ASSERT_EQ(net->sent.size(), 1u);
  const auto& r = net->sent[0].request;
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.url.rfind(std::string(PROVIDER) + oauth2::Nimbrel::API_GET_UID + "?", 0), 0u);
  EXPECT_EQ(valueOf(queryOf(r), "access_token"), "T");
}

TEST_F(LoginTest, TokenAnswersWithoutABearerTokenGiveAccessTokenError) {
  struct Row {
    std::string name;
    // Gets the index of the token request, because the log keeps growing from row to row.
    std::function<void(std::size_t)> answer;
  };
  // A lambda cannot capture a member by value under its own name, so the pointer is copied into a
  // local first.
  auto* n = net;
  std::vector<Row> rows = {
      {"not json", [n](std::size_t i) { n->ok(i, "not json"); }},
      {"empty object", [n](std::size_t i) { n->ok(i, "{}"); }},
      {"empty token", [n](std::size_t i) { n->ok(i, R"({"access_token":""})"); }},
      {"a token type other than bearer",
       [n](std::size_t i) { n->ok(i, R"({"access_token":"A","token_type":"mac"})"); }},
      {"a token type that is no text", [n](std::size_t i) { n->ok(i, R"({"access_token":"A","token_type":1})"); }},
      {"HTTP 500", [n](std::size_t i) { n->error(i, 500, R"({"error":"server_error"})"); }},
      {"no answer", [n](std::size_t i) { n->noAnswer(i); }},
      {"refused", [n](std::size_t i) { n->refuse(i); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    events.clear();
    std::string state = showLogin();
    client->checkAuthorizeURL(std::string(RETURN) + "?code=c&state=" + state);
    row.answer(net->last());
    tick();
    // The whole list is compared: the HTTP 500 and the refusal must not also surface as apiError
    // or securityError, which the fixture records as well.
    EXPECT_EQ(events, std::vector<std::string>{"accessTokenError"});
    EXPECT_FALSE(plugin->shown()) << "the view stays closed";
  }
}

TEST_F(LoginTest, AGoodTokenAnswerIsStoredAsGivenAndStartsTheUserCheck) {
  std::string state = showLogin();
  client->checkAuthorizeURL(std::string(RETURN) + "?code=c&state=" + state);
  // The odd spelling of the token type shows that it is compared without regard to case.
  net->ok(0, R"({"access_token":"A","expires_in":2592000,"refresh_token":"R","token_type":"BeArEr"})");
  tick();
  auto entry = oauth2::TokenStore(CLIENT_ID).read();
  EXPECT_EQ(entry.access_token, "A");
  EXPECT_EQ(entry.expires_in, nlohmann::json(2592000));
  ASSERT_EQ(net->sent.size(), 2u);
  EXPECT_EQ(valueOf(queryOf(net->sent[1].request), "access_token"), "A");
  net->ok(1, R"({"uid":"42"})");
  tick();
  EXPECT_EQ(client->uID, "42");
  EXPECT_EQ(count("loginComplete"), 1);
}

TEST_F(LoginTest, ARecordThatCannotBeWrittenIsKeptInMemoryAndTheLoginGoesOn) {
  testsupport::TempStorage storage;
  // With a plain file in the place of the records' folder, the store can neither create the folder
  // nor write into it.
  std::filesystem::create_directories(storage.root + "/data");
  std::ofstream(storage.root + "/data/records") << "a file where the records' folder goes";
  rt::KeyValueStore::setCurrent(std::make_unique<rt::FileKeyValueStore>());
  // Made after the store is replaced, so that the client's first write already meets the failing
  // one.
  makeClient();  // a start writes the record
  client->logOut();
  std::string state = showLogin();
  client->checkAuthorizeURL(std::string(RETURN) + "?code=c&state=" + state);
  net->ok(0, R"({"access_token":"A","expires_in":3600})");
  tick();
  net->ok(1, R"({"uid":"42"})");
  tick();
  EXPECT_EQ(count("loginComplete"), 1);
  // Several writes fail during the run, yet only the first may leave a line.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("kept in memory") != std::string::npos; }),
            1)
      << "one line for the run";
  // A second login in the run goes through the token held in memory, without the login page.
  std::size_t pages = view.loaded.size();
  client->login("mobile");
  EXPECT_EQ(view.loaded.size(), pages);
  // Token request, first user check, and now the user check of the second login.
  ASSERT_EQ(net->sent.size(), 3u);
  EXPECT_EQ(valueOf(queryOf(net->sent[2].request), "access_token"), "A");
}

TEST_F(LoginTest, TheStoredTokensLifetimeDecidesWhetherTheViewShows) {
  struct Row {
    nlohmann::json expires;
    bool viewShown;
  };
  // Each record is 100 seconds old. A lifetime of 3600 leaves 3500 seconds, as a number or as
  // text, and the stored token is used; 100 has just run out. A lifetime that is no number, or
  // null, counts as expired.
  for (const auto& row : std::vector<Row>{{3600, false}, {100, true}, {"3600", false}, {"soon", true}, {nullptr, true}}) {
    SCOPED_TRACE(row.expires.dump());
    oauth2::TokenStore(CLIENT_ID).write("stored", row.expires, NOW - 100);
    view.loaded.clear();
    std::size_t before = net->sent.size();
    client->login("mobile");
    EXPECT_EQ(plugin->shown(), row.viewShown);
    // The two ways exclude each other: either the login page opens and nothing is sent yet, or the
    // stored token goes out in one user check.
    EXPECT_EQ(net->sent.size() - before, row.viewShown ? 0u : 1u) << "the user check";
    client->hideLoginUI();
  }
  // Logging out clears the token and its lifetime together, so the next login has to show the
  // page.
  client->logOut();
  auto entry = oauth2::TokenStore(CLIENT_ID).read();
  EXPECT_FALSE(entry.access_token);
  EXPECT_TRUE(entry.expires_in.is_null());
  client->login("mobile");
  EXPECT_TRUE(plugin->shown());
}

TEST_F(LoginTest, TheUserCheckTakesOnlyItsOwnAnswer) {
  oauth2::TokenStore(CLIENT_ID).write("stored", 3600, NOW);
  client->login("mobile");
  ASSERT_EQ(net->sent.size(), 1u);
  // Another request's answer with another label passes by.
  client->callAPI("https://storage.test/x", "searchUpload");
  net->ok(1, "{}");
  tick();
  EXPECT_EQ(count("loginComplete"), 0);
  // A failed check opens the view again and completes nothing.
  net->error(0, 401, R"({"error_code":110})");
  tick();
  // The stored token was turned down, so the player has to log in anew.
  EXPECT_TRUE(plugin->shown());
  EXPECT_EQ(count("loginComplete"), 0);
}

TEST_F(LoginTest, OneUserCheckAtATimeAndARefusedCheckLeavesNoListener) {
  oauth2::TokenStore(CLIENT_ID).write("stored", 3600, NOW);
  client->login("mobile");
  client->login("mobile");  // a second check drops the first
  ASSERT_EQ(net->sent.size(), 2u);
  // The dropped check is cancelled on the network as well, so its answer cannot complete the
  // second login.
  EXPECT_TRUE(net->sent[0].cancelled);
  net->refuse(1);
  tick();
  EXPECT_FALSE(client->userCheckPending());
  client->login("mobile");
  // Index 2 is again a user check, since the refusal left the stored token in place. The uid comes
  // as a number here and is kept as text.
  net->ok(2, R"({"uid":7})");
  tick();
  // A listener left behind by either of the first two checks would raise this count.
  EXPECT_EQ(count("loginComplete"), 1);
  EXPECT_EQ(client->uID, "7");
}

}  // namespace
