#include "src/oauth2/OAuth2.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "src/oauth2/LoginSecrets.h"

namespace oauth2 {
namespace {
double systemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A number from a number or a text ("3600"); 0 for anything else.
double wholeNumber(const nlohmann::json& j) {
  if (j.is_number()) return std::floor(j.get<double>());
  if (j.is_string()) {
    try {
      std::size_t used = 0;
      // stod reads a leading number, so "3600.9" and "3600s" both give 3600. It also accepts "inf"
      // and "nan", which the next line turns into 0.
      double v = std::stod(j.get<std::string>(), &used);
      return std::isfinite(v) ? std::floor(v) : 0;
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// Only a bearer token is sent the way the calls send it; an answer that names no type is
// taken as bearer.
bool isBearer(const nlohmann::json& answer) {
  if (!answer.contains("token_type")) return true;
  const auto& type = answer["token_type"];
  if (!type.is_string()) return false;
  std::string name = type.get<std::string>();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name == "bearer";
}

// Feeds the "random" pair of a query and is no secret: the state and the verifier come from
// LoginSecrets. Seventeen digits are enough to keep two different doubles different as text.
std::string randomText() {
  std::ostringstream s;
  s.precision(17);
  s << rt::Runtime::instance().random().next();
  return s.str();
}
}  // namespace

// The store is built from the member appKey because the parameter has already been moved from.
// This relies on appKey being declared before store_.
OAuth2::OAuth2(std::string appKey_, std::string appSecret_, std::string redirectURI_)
    : appKey(std::move(appKey_)), appSecret(std::move(appSecret_)), redirectURI(std::move(redirectURI_)),
      now(systemSeconds), store_(std::make_unique<TokenStore>(appKey)) {}

// Only the token request is cancelled. Service calls in flight run on, and their handlers find
// alive_ gone and do nothing.
OAuth2::~OAuth2() {
  if (tokenRequest_) tokenRequest_->cancel();
}

std::string OAuth2::oauthBaseURL() const { throw std::logic_error("错误：未 override oauthBaseURL!!!"); }
std::string OAuth2::oauthAccessTokenURL() const { return oauthBaseURL() + "/access_token"; }

void OAuth2::setPlugin(std::shared_ptr<Plugin> plugin) {
  plugin_ = std::move(plugin);
  if (plugin_) plugin_->oAuth2 = this;
}

void OAuth2::checkAccessTokenAvailable() { dispatchEvent(APIEvent(APIEvent::LOGIN_COMPLETE)); }

std::string OAuth2::authorizationState(bool /*fromWebView*/) { return stateNonce_; }

// Reads the random value and the verifier, so both must be drawn first. It also records the state
// exactly as sent, with whatever a subclass added, for the later comparison; an override should
// therefore build on this one.
Pairs OAuth2::requestAuthorizationCarry(bool fromWebView) {
  Pairs p = {{"client_id", appKey}, {"redirect_uri", redirectURI}, {"response_type", "code"}, {"display", display}};
  expectedState_ = authorizationState(fromWebView);
  p.emplace_back("state", expectedState_);
  p.emplace_back("code_challenge", pkceChallenge(codeVerifier_));
  p.emplace_back("code_challenge_method", "S256");
  return p;
}

std::string OAuth2::getOauthAuthorizeURL(bool fromWebView) {
  // A fresh state and PKCE pair for every login page.
  stateNonce_ = randomHex(16);
  codeVerifier_ = pkceVerifier();
  // A value left over from an earlier login would suppress the token request of this one.
  tokenTaken_ = false;
  return oauthBaseURL() + "/authorize" + "?" + encodePairs(requestAuthorizationCarry(fromWebView));
}

// An empty expected state means that no login is waiting, so even a return with an empty state
// does not match.
bool OAuth2::stateMatches(const Pairs& pairs) const {
  auto state = valueOf(pairs, "state");
  return !expectedState_.empty() && state && *state == expectedState_;
}

bool OAuth2::isThisLoginsReturn(const std::string& location) const {
  try {
    auto where = splitLocation(location);
    return where.page == redirectURI && where.rest && stateMatches(decodePairs(*where.rest));
  } catch (const std::exception&) {
    return false;
  }
}

void OAuth2::checkAuthorizeURL(const std::string& location) {
  try {
    auto where = splitLocation(location);
    Pairs pairs = where.rest ? decodePairs(*where.rest) : Pairs{};
    // Only this login's state makes an address its outcome, a refusal as well as a code: any
    // other address (a forged or stale return among them) changes nothing, and the login waits on.
    if (!stateMatches(pairs)) {
      if (where.page == redirectURI || isAuthorizationRequestDenied(pairs))
        rt::trace("login: an address without this login's state; ignored");
      return;
    }
    if (isAuthorizationRequestDenied(pairs)) {
      rt::trace("login: the service reports the login refused");
      expectedState_.clear();
      hideLoginUI();
      dispatchError(APIErrorEvent::AUTHORIZATION_DENIED_ERROR);
      return;
    }
    if (where.page != redirectURI) return;
    if (!isAuthorizationCode(pairs)) {
      rt::trace("login: the return address carries no code");
      dispatchError(APIErrorEvent::AUTHORIZATION_CODE_ERROR);
      return;
    }
    expectedState_.clear();  // a return is accepted once
    hideLoginUI();
    otherAuthorizationData(pairs);
    if (!tokenTaken_) requestAccessToken();
  } catch (const std::exception&) {
    rt::trace("login: a visited address could not be read");
    dispatchError(APIErrorEvent::AUTHORIZATION_CODE_ERROR);
  }
}

// A missing "error" pair compares unequal and gives false. Other error values are not a denial;
// they go on to the page, state and code tests.
bool OAuth2::isAuthorizationRequestDenied(const Pairs& pairs) { return valueOf(pairs, "error") == "access_denied"; }

bool OAuth2::isAuthorizationCode(const Pairs& pairs) {
  authorizationCode = valueOf(pairs, "code").value_or("");
  return !authorizationCode.empty();
}

Pairs OAuth2::requestAccessTokenCarry() {
  return {{"code", authorizationCode},
          {"client_id", appKey},
          {"client_secret", appSecret},
          {"grant_type", "authorization_code"},
          {"redirect_uri", redirectURI}};
}

void OAuth2::requestAccessToken() {
  Pairs pairs = requestAccessTokenCarry();
  pairs.emplace_back("code_verifier", codeVerifier_);
  PostData post;
  for (auto& [k, v] : pairs) post.emplace_back(k, v);
  auto request = getRequest(oauthAccessTokenURL(), std::nullopt, post);
  request.kind = "accessToken";
  rt::trace("login: asking for the token");
  auto onAnswer = [this](const rt::HttpResponse& r, const RawData& raw) {
    tokenRequest_.reset();
    if (r.outcome != rt::HttpOutcome::Ok) {
      dispatchError(APIErrorEvent::ACCESS_TOKEN_ERROR);
      return;
    }
    auto answer = parseToKenData(rawText(raw));
    std::string token;
    if (answer.is_object() && answer.contains("access_token") && answer["access_token"].is_string())
      token = answer["access_token"].get<std::string>();
    if (token.empty()) {
      rt::trace("login: the token answer holds no token");
      dispatchError(APIErrorEvent::ACCESS_TOKEN_ERROR);
      return;
    }
    if (!isBearer(answer)) {
      rt::trace("login: the token answer gives a token type other than bearer");
      dispatchError(APIErrorEvent::ACCESS_TOKEN_ERROR);
      return;
    }
    accessToken = token;
    setSOAccessToken(token, answer.contains("expires_in") ? answer["expires_in"] : nlohmann::json(nullptr));
    otherAcceccData(answer);
    loginComplete();
  };
  if (tokenRequest_) tokenRequest_->cancel();
  tokenRequest_ = load(std::move(request), whileAlive(onAnswer), whileAlive(onAnswer));
}

// Text that is not JSON gives null instead of an exception. requestAccessToken() then finds no
// token in it and reports the access token error.
nlohmann::json OAuth2::parseToKenData(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  return j.is_discarded() ? nlohmann::json(nullptr) : j;
}

void OAuth2::loginComplete() { dispatchEvent(APIEvent(APIEvent::LOGIN_COMPLETE)); }

// The token joins the query pairs for a POST as well, replacing nothing in the body.
void OAuth2::dealAPIData(Pairs& get, const std::optional<PostData>& /*post*/) { setPair(get, "access_token", accessToken); }

void OAuth2::login(const std::string& display_) {
  display = display_;
  auto entry = store_->read();
  accessToken = entry.access_token.value_or("");
  if (!accessToken.empty()) {
    if (tokenWithinLifetime(entry)) {
      rt::trace("login: the stored token is within its lifetime");
      checkAccessTokenAvailable();
      return;
    }
    // True means that a subclass has taken over the renewal, so no login page opens and the rest
    // of the login is up to it.
    if (isRefreshToken()) return;
  }
  showLoginUI();
}

// A token recorded at 1000 with a lifetime of 3600 passes at 4599.5 (3599.5 elapsed) and fails at
// 4600. A null or unreadable lifetime counts as 0, which an elapsed time of zero or more cannot
// pass.
bool OAuth2::tokenWithinLifetime(const TokenStore::Entry& e) const {
  return now() - static_cast<double>(e.record_in) < wholeNumber(e.expires_in);
}

// Purely local: the token leaves memory and the store, but no request is sent and no event fires.
void OAuth2::logOut() {
  accessToken.clear();
  setSOAccessToken(std::nullopt, nullptr);
}

void OAuth2::hideLoginUI() {
  if (plugin_) plugin_->hideLoginUI();
}

void OAuth2::showLoginUI() {
  if (plugin_) plugin_->showLoginUI();
}

void OAuth2::setSOAccessToken(const std::optional<std::string>& token, const nlohmann::json& lifetime) {
  store_->write(token, lifetime, now());
}

// The weak pointer is tested when the answer comes, not when the handler is made. Handlers that
// capture the client must be wrapped here before a loader gets them.
OAuth2::LoadHandler OAuth2::whileAlive(LoadHandler h) const {
  return [alive = std::weak_ptr<int>(alive_), h = std::move(h)](const rt::HttpResponse& r, const RawData& raw) {
    if (alive.lock()) h(r, raw);
  };
}

void OAuth2::dispatchError(const std::string& type) { dispatchEvent(APIErrorEvent(type)); }

std::shared_ptr<RequestLoader> OAuth2::callAPI(const std::string& api, const std::string& apiType,
                                               std::optional<Pairs> get, std::optional<PostData> post,
                                               bool isFormVariables) {
  Pairs g = get.value_or(Pairs{});
  dealAPIData(g, post);
  // Bytes in a post without isFormVariables throw here, before a loader exists, so the caller gets
  // an exception and no event.
  auto request = getRequest(api, std::move(g), post, isFormVariables);
  request.kind = apiType;
  auto loader = RequestLoader::create(apiType);
  // The handlers capture the id and not the loader, which would otherwise hold itself alive
  // through its own handlers.
  std::uint64_t id = loader->id();
  auto onOutcome = [this, apiType, id](const rt::HttpResponse& r, const RawData& raw) {
    if (r.outcome == rt::HttpOutcome::Ok) {
      dispatchEvent(APIEvent(APIEvent::API_COMPLETE, apiType, raw, id));
    } else if (r.outcome == rt::HttpOutcome::SecurityRefusal) {
      APISecurityErrorEvent e(apiType, id);
      dispatchEvent(e);
    } else {
      dispatchEvent(APIErrorEvent(APIErrorEvent::API_ERROR, apiType, raw, r.answered() ? r.status : 0, id));
    }
  };
  auto handler = whileAlive(onOutcome);
  loader->addHandler(RequestLoader::Outcome::Success, handler);
  loader->addHandler(RequestLoader::Outcome::IoError, handler);
  loader->addHandler(RequestLoader::Outcome::SecurityRefusal, handler);
  loader->load(std::move(request));
  return loader;
}

rt::HttpRequest OAuth2::getRequest(const std::string& url, std::optional<Pairs> get, const std::optional<PostData>& post,
                                   bool isFormVariables) {
  rt::HttpRequest r;
  r.url = url;
  // No get and an empty get differ: without one the address stays as it is, as for the token
  // request, while an empty one still adds "?random=...". The address must then have no query of
  // its own.
  if (get) {
    setPair(*get, "random", randomText());
    r.url += "?" + encodePairs(*get);
  }
  if (post) {
    r.method = "POST";
    if (isFormVariables) {
      net::FormVariables form(*post);
      r.body = form.data();
      // Body and content type must come from the same form object, as a multipart type names the
      // boundary used in the body.
      r.contentType = form.contentType();
    } else {
      Pairs pairs;
      for (const auto& [k, v] : *post) {
        const auto* text = std::get_if<std::string>(&v);
        if (!text) throw std::invalid_argument("getRequest: bytes need a multipart body");
        pairs.emplace_back(k, *text);
      }
      std::string body = encodePairs(pairs);
      r.body.assign(body.begin(), body.end());
      r.contentType = "application/x-www-form-urlencoded";
    }
  }
  return r;
}

// A missing handler leaves its outcome unreported, so a caller that passes no error handler learns
// nothing of a failure.
std::shared_ptr<RequestLoader> OAuth2::load(rt::HttpRequest request, LoadHandler complete, LoadHandler error) {
  auto loader = RequestLoader::create(request.kind);
  if (complete) loader->addHandler(RequestLoader::Outcome::Success, complete);
  if (error) {
    loader->addHandler(RequestLoader::Outcome::IoError, error);
    loader->addHandler(RequestLoader::Outcome::SecurityRefusal, error);
  }
  loader->load(std::move(request));
  return loader;
}

}  // namespace oauth2
