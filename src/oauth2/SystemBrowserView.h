#pragma once
// A login view in the system browser: the login page opens through the runtime's URL opener,
// and the return comes to a listener on 127.0.0.1 (a free port each login). The view's address
// is the return address as received, with its query, once the browser has come back with this
// login's return; anything else sent to the listener is refused and the listener waits on.
#include <memory>
#include <string>

#include "runtime/net/LoopbackListener.h"
#include "src/oauth2/WebView.h"

namespace oauth2 {

class SystemBrowserView : public WebView {
 public:
  std::optional<std::string> attach(const std::string& returnPath, ReturnCheck isReturn) override;
  void loadURL(const std::string& url) override;
  std::string location() const override { return location_; }
  void detach() override;

  // The page the browser shows at the return address.
  static const char* returnPage();

 private:
  std::unique_ptr<rt::LoopbackListener> listener_;
  std::string location_;
};

}  // namespace oauth2
