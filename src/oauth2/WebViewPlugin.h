#pragma once
// The login view polled every frame: while shown, it reads its web view's address on each tick
// and passes every new one to the client's checkAuthorizeURL. Hiding it drops the web view and
// makes a fresh one, so the next login starts anew.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/oauth2/Plugin.h"
#include "src/oauth2/WebView.h"

namespace oauth2 {

class WebViewPlugin : public Plugin {
 public:
  using ViewFactory = std::function<std::unique_ptr<WebView>()>;
  // viewFactory makes the web view (the system browser's by default); returnPath is the path
  // of the return address the view listens at.
  WebViewPlugin(std::shared_ptr<rt::Stage> stage, Viewport viewport = {}, ViewFactory viewFactory = {},
                std::string returnPath = "/index.html");

  void showLoginUI() override;
  void hideLoginUI() override;

  const Viewport& viewport() const { return viewport_; }
  bool shown() const { return attached_; }
  WebView& webView() { return *view_; }
  // One poll (the per-frame tick calls it while the view is shown).
  void poll();

 private:
  Viewport viewport_;
  ViewFactory factory_;
  std::string returnPath_;
  std::unique_ptr<WebView> view_;
  bool attached_ = false;
  std::optional<std::string> last_;
  rt::Subscription tick_;
};

}  // namespace oauth2
