#pragma once
// The OAuth 2.0 client of the authorization-code kind: shows the login page in its login view,
// watches the visited addresses for the return, exchanges the code for a token (a POST with a
// form body, with the PKCE verifier), keeps the token in its store and sends service calls with
// it. Every outcome is an event on the client (see APIEvent.h). A visited address counts only
// with the login's own random state, a refusal as well as a code; any other is ignored.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpRequest.h"
#include "src/net/FormVariables.h"
#include "src/oauth2/Plugin.h"
#include "src/oauth2/RequestLoader.h"
#include "src/oauth2/TokenStore.h"
#include "src/oauth2/UrlPairs.h"

namespace oauth2 {

// The body of a POST: named text or bytes values (bytes only in a multipart body).
using PostData = net::FormVariables::Values;

class OAuth2 : public rt::EventDispatcher {
 public:
  OAuth2(std::string appKey, std::string appSecret, std::string redirectURI = "oob");
  ~OAuth2() override;

  std::string appKey;
  std::string appSecret;
  std::string redirectURI;
  std::string display;
  std::string authorizationCode;
  std::string accessToken;
  std::string uID;
  // The token request is always a POST with a form body: the secret and the code never go in
  // an address.
  const std::string requestAccessTokenMethod = "POST";
  // Wall-clock seconds since 1970 with the fraction (tests fix it).
  std::function<double()> now;

  virtual std::string oauthBaseURL() const;
  virtual std::string oauthAccessTokenURL() const;
  virtual void setPlugin(std::shared_ptr<Plugin> plugin);
  virtual bool isRefreshToken() { return false; }
  virtual void checkAccessTokenAvailable();
  virtual Pairs requestAuthorizationCarry(bool fromWebView);
  virtual std::string getOauthAuthorizeURL(bool fromWebView = false);
  virtual void checkAuthorizeURL(const std::string& location);
  // Whether the address is the return address with this login's state: the one return that a
  // view listening at the return address takes.
  bool isThisLoginsReturn(const std::string& location) const;
  virtual bool isAuthorizationRequestDenied(const Pairs& pairs);
  virtual bool isAuthorizationCode(const Pairs& pairs);
  virtual void otherAuthorizationData(const Pairs& /*pairs*/) {}
  virtual void requestAccessToken();
  virtual Pairs requestAccessTokenCarry();
  virtual nlohmann::json parseToKenData(const std::string& text);
  virtual void otherAcceccData(const nlohmann::json& /*answer*/) {}
  virtual void loginComplete();
  virtual void dealAPIData(Pairs& get, const std::optional<PostData>& post);

  void login(const std::string& display = "popup");
  void logOut();
  void hideLoginUI();
  std::shared_ptr<RequestLoader> callAPI(const std::string& api, const std::string& apiType,
                                         std::optional<Pairs> get = std::nullopt,
                                         std::optional<PostData> post = std::nullopt, bool isFormVariables = false);

  // The request for url: get's pairs (with random added) in the query; a POST when post is
  // given, with a multipart body (isFormVariables) or a form-encoded one.
  static rt::HttpRequest getRequest(const std::string& url, std::optional<Pairs> get,
                                    const std::optional<PostData>& post = std::nullopt, bool isFormVariables = false);
  using LoadHandler = RequestLoader::Handler;
  // Sends the request through a new loader: complete for success, error for both failures.
  static std::shared_ptr<RequestLoader> load(rt::HttpRequest request, LoadHandler complete = {}, LoadHandler error = {});

  // The lifetime test of the stored entry (exposed for tests).
  bool tokenWithinLifetime(const TokenStore::Entry& e) const;
  Plugin* plugin() const { return plugin_.get(); }

 protected:
  // Wraps a handler so that it does nothing once the client is gone.
  LoadHandler whileAlive(LoadHandler h) const;
  void showLoginUI();
  void setSOAccessToken(const std::optional<std::string>& token, const nlohmann::json& lifetime);
  // The state pair of this login's authorize address (a fresh random value per login).
  virtual std::string authorizationState(bool fromWebView);
  const std::string& stateNonce() const { return stateNonce_; }
  // Set by a subclass that took a token from the return address: no token request follows.
  bool tokenTaken_ = false;

 private:
  void dispatchError(const std::string& type);
  bool stateMatches(const Pairs& pairs) const;

  std::shared_ptr<Plugin> plugin_;
  // Handlers of requests in flight hold this weakly, so a dead client is never called.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::unique_ptr<TokenStore> store_;
  std::string stateNonce_;
  std::string expectedState_;
  std::string codeVerifier_;
  std::shared_ptr<RequestLoader> tokenRequest_;
};

}  // namespace oauth2
