#pragma once
// The base of the login views: the client that owns the view shows and hides it. The view only
// looks at the stage: the runtime owns it, and a client kept past the run must not keep the
// display list alive.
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
  std::weak_ptr<rt::Stage> stage;

  virtual void showLoginUI() {}
  virtual void hideLoginUI() {}
};

}  // namespace oauth2
