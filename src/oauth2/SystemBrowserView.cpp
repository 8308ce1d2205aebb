/*
 * Runs one login through a loopback listener: attach opens it and returns its address, loadURL
 * sends the browser to the login page, and an accepted return stays in location_, where the
 * plugin's poll reads it, until detach clears it.
 */
#include "src/oauth2/SystemBrowserView.h"

#include "runtime/core/Trace.h"
#include "runtime/services/UrlOpener.h"

namespace oauth2 {

const char* SystemBrowserView::returnPage() {
  return "<!doctype html><html><head><meta charset=\"utf-8\"><title>Emberlorn</title></head>"
         "<body><p>You can close this tab and go back to the game.</p></body></html>";
}

std::optional<std::string> SystemBrowserView::attach(const std::string& returnPath, ReturnCheck isReturn) {
  location_.clear();
  listener_ = std::make_unique<rt::LoopbackListener>(
      returnPath, returnPage(), [this, isReturn = std::move(isReturn)](const std::string& target) {
        std::string location = "http://127.0.0.1:" + std::to_string(listener_->port()) + target;
        // A false answer leaves location_ untouched, so a stray request never shows up as a
        // visited address. Without a check nothing is accepted.
        if (!isReturn || !isReturn(location)) return false;
        location_ = std::move(location);
        return true;
      });
  return listener_->address();
}

void SystemBrowserView::loadURL(const std::string& url) {
  rt::trace("login view: opening the login page in the system browser");
  rt::UrlOpener::current().open(url, "_blank");
}

void SystemBrowserView::detach() {
  listener_.reset();
  location_.clear();
}

}  // namespace oauth2
