/*
 * Drives a login view from the stage's frame tick: showLoginUI attaches the web view and loads the
 * authorize address, poll hands each changed address to the client, and hideLoginUI ends the tick
 * and replaces the view.
 */
#include "src/oauth2/WebViewPlugin.h"

#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "src/oauth2/OAuth2.h"
#include "src/oauth2/SystemBrowserView.h"

namespace oauth2 {

WebViewPlugin::WebViewPlugin(std::shared_ptr<rt::Stage> stage, Viewport viewport, ViewFactory viewFactory,
                             std::string returnPath)
    : Plugin(std::move(stage)), viewport_(viewport), factory_(std::move(viewFactory)), returnPath_(std::move(returnPath)) {
  if (!factory_) factory_ = [] { return std::make_unique<SystemBrowserView>(); };
  view_ = factory_();
}

void WebViewPlugin::showLoginUI() {
  if (!oAuth2) throw std::logic_error("WebViewPlugin: no client");
  auto shownOn = stage.lock();
  if (!shownOn) throw std::logic_error("WebViewPlugin: the stage is gone");
  if (attached_) view_->detach();
  attached_ = true;
  auto isReturn = [this](const std::string& location) { return oAuth2 && oAuth2->isThisLoginsReturn(location); };
  // Done before the authorize address is built below, so the client already holds the address this
  // view listens at.
  if (auto returnAddress = view_->attach(returnPath_, isReturn)) oAuth2->redirectURI = *returnAddress;
  tick_ = shownOn->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { poll(); });
  last_.reset();
  rt::trace("login view: shown");
  view_->loadURL(oAuth2->getOauthAuthorizeURL(true));
}

void WebViewPlugin::poll() {
  if (!attached_ || !oAuth2) return;
  std::string location = view_->location();
  if (location.empty() || location == last_) return;
  // Stored before the call, so an address whose check throws is not passed again on the next
  // frame.
  last_ = location;
  oAuth2->checkAuthorizeURL(location);
}

void WebViewPlugin::hideLoginUI() {
  // Dropping the subscription ends the per-frame poll, even when the view was not attached.
  tick_.reset();
  if (!attached_) return;
  attached_ = false;
  try {
    view_->detach();
    view_ = factory_();
  } catch (const std::exception& e) {
    rt::trace(std::string("login view: closing failed: ") + e.what());
  }
  rt::trace("login view: hidden");
}

}  // namespace oauth2
