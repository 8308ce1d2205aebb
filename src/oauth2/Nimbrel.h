#pragma once
// The cloud provider's OAuth 2.0 client: its addresses and scope, the token check through the
// logged-in-user call, and a token accepted straight from the return address (only with the
// login's own state; then no token request is sent).
#include <memory>
#include <string>

#include "src/oauth2/OAuth2.h"

namespace oauth2 {

class Nimbrel : public OAuth2 {
 public:
  static constexpr const char* API_GET_UID = "/rest/2.0/passport/users/getLoggedInUser";
  // provider: scheme and host of the OAuth and user-check endpoints ("https://host[:port]").
  Nimbrel(std::string appKey, std::string appSecret, std::string redirectURI, std::string provider);

  const std::string& provider() const { return provider_; }

  std::string oauthBaseURL() const override;
  std::string oauthAccessTokenURL() const override;
  void checkAccessTokenAvailable() override;
  Pairs requestAuthorizationCarry(bool fromWebView) override;
  bool isAuthorizationCode(const Pairs& pairs) override;
  void otherAcceccData(const nlohmann::json& answer) override;
  void loginComplete() override;

  bool userCheckPending() const { return userCheck_ != nullptr; }

 protected:
  // "1." (web view) or "0." (browser page) followed by the login's random value.
  std::string authorizationState(bool fromWebView) override;

 private:
  void endUserCheck();

  std::string provider_;
  std::string refreshToken;
  std::shared_ptr<RequestLoader> userCheck_;
  rt::Subscriptions userCheckWait_;
};

}  // namespace oauth2
