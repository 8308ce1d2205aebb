/*
 * A login counts as complete here only once a call to the logged-in-user address has succeeded
 * with the token. A token from the code exchange or from the return address leads to
 * loginComplete(), which starts that check, and a stored token reaches the same check from
 * login(). Success fills uID and fires the base class's completion event, an ordinary failure
 * opens the login page again, and a security refusal just ends the check.
 */
#include "src/oauth2/Nimbrel.h"

#include "runtime/core/Trace.h"

namespace oauth2 {

Nimbrel::Nimbrel(std::string appKey_, std::string appSecret_, std::string redirectURI_, std::string provider)
    : OAuth2(std::move(appKey_), std::move(appSecret_), std::move(redirectURI_)), provider_(std::move(provider)) {}

std::string Nimbrel::oauthBaseURL() const { return provider_ + "/oauth/2.0"; }
std::string Nimbrel::oauthAccessTokenURL() const { return oauthBaseURL() + "/token"; }

// The prefix is part of the state the base class expects back, so a return with the right random
// value but another prefix is refused.
std::string Nimbrel::authorizationState(bool fromWebView) { return (fromWebView ? "1." : "0.") + stateNonce(); }

Pairs Nimbrel::requestAuthorizationCarry(bool fromWebView) {
  Pairs p = OAuth2::requestAuthorizationCarry(fromWebView);
  p.emplace_back("scope", "basic,storvane");
  return p;
}

bool Nimbrel::isAuthorizationCode(const Pairs& pairs) {
  auto token = valueOf(pairs, "access_token");
  if (token && !token->empty()) {
    rt::trace("login: the return address carries a token");
    accessToken = *token;
    auto lifetime = valueOf(pairs, "expires_in");
    // The lifetime stays text, such as "3600", and is read as a number when the stored token is
    // tested. Without one, null is stored and counts as 0.
    setSOAccessToken(accessToken, lifetime ? nlohmann::json(*lifetime) : nlohmann::json(nullptr));
    nlohmann::json extra = nlohmann::json::object();
    if (auto refresh = valueOf(pairs, "refresh_token")) extra["refresh_token"] = *refresh;
    otherAcceccData(extra);
    // Tells checkAuthorizeURL() to skip the token request, for which there would be no code.
    tokenTaken_ = true;
    loginComplete();
    return true;
  }
  return OAuth2::isAuthorizationCode(pairs);
}

void Nimbrel::otherAcceccData(const nlohmann::json& answer) {
  if (answer.is_object() && answer.contains("refresh_token") && answer["refresh_token"].is_string())
    refreshToken = answer["refresh_token"].get<std::string>();
}

void Nimbrel::loginComplete() { checkAccessTokenAvailable(); }

void Nimbrel::endUserCheck() {
  userCheckWait_.clear();
  userCheck_.reset();
}

void Nimbrel::checkAccessTokenAvailable() {
  // One check at a time: an earlier one still waiting is dropped with its listeners.
  if (userCheck_) userCheck_->cancel();
  endUserCheck();
  // Other callers may use the same label through callAPI(), so the request id decides whether an
  // event belongs to this check.
  auto isMine = [this](std::uint64_t id) { return userCheck_ && userCheck_->id() == id; };
  userCheckWait_ += addEventListener(APIEvent::API_COMPLETE, [this, isMine](rt::Event& ev) {
    auto* e = dynamic_cast<APIEvent*>(&ev);
    if (!e || e->apiType != API_GET_UID || !isMine(e->requestId)) return;
    endUserCheck();
    auto data = e->data();
    // A numeric uid is kept as its JSON text, so 42 becomes "42". An answer without one still
    // completes the login and leaves uID as it was.
    if (data.is_object() && data.contains("uid"))
      uID = data["uid"].is_string() ? data["uid"].get<std::string>() : data["uid"].dump();
    rt::trace("login: the token passed the user check");
    // The qualified call is needed: the override would start another user check instead of
    // announcing the login.
    OAuth2::loginComplete();
  });
  userCheckWait_ += addEventListener(APIErrorEvent::API_ERROR, [this, isMine](rt::Event& ev) {
    auto* e = dynamic_cast<APIErrorEvent*>(&ev);
    if (!e || e->apiType != API_GET_UID || !isMine(e->requestId)) return;
    endUserCheck();
    rt::trace("login: the user check failed; the login page opens again");
    showLoginUI();
  });
  userCheckWait_ += addEventListener(rt::ErrorEvent::SECURITY_ERROR, [this, isMine](rt::Event& ev) {
    auto* e = dynamic_cast<APISecurityErrorEvent*>(&ev);
    if (!e || !isMine(e->requestId)) return;
    endUserCheck();
  });
  userCheck_ = callAPI(provider_ + API_GET_UID, API_GET_UID);
}

}  // namespace oauth2
