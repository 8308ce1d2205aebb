#pragma once
// The base of the login views: the client that owns the view shows and hides it.
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace oauth2 {

class OAuth2;

class Plugin : public rt::EventDispatcher {
 public:
  explicit Plugin(std::shared_ptr<rt::Stage> stage) : stage(std::move(stage)) {}
  // The client that owns the view (set by the client's setPlugin).
  OAuth2* oAuth2 = nullptr;
  std::shared_ptr<rt::Stage> stage;

  virtual void showLoginUI() {}
  virtual void hideLoginUI() {}
};

}  // namespace oauth2
