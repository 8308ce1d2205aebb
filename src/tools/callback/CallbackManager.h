#pragma once
// Functions kept under text ids: one party registers a reaction, another fires it by id.
//
// A callback takes its arguments as one list: std::vector<std::any> holds the values in
// order, and the function reads them with std::any_cast. executeCallback with no list (or an
// empty one) calls the function with no arguments.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <tuple>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tools {

using CallbackArgs = std::vector<std::any>;
using Callback = std::function<void(const CallbackArgs& args)>;

// The registration of one id by an owner that may die before the registry: destroying the
// handle (or reset) removes the id's entry, unless another function has replaced it since.
class CallbackHandle {
 public:
  CallbackHandle() = default;
  ~CallbackHandle() { reset(); }
  CallbackHandle(CallbackHandle&&) noexcept = default;
  CallbackHandle& operator=(CallbackHandle&& o) noexcept {
    if (this != &o) {
      reset();
      id_ = std::move(o.id_);
      tag_ = std::move(o.tag_);
    }
    return *this;
  }
  CallbackHandle(const CallbackHandle&) = delete;
  CallbackHandle& operator=(const CallbackHandle&) = delete;

  void reset();
  // True while the entry this handle made is still the id's entry.
  bool active() const { return !tag_.expired(); }

 private:
  friend class CallbackManager;
  CallbackHandle(std::string id, std::weak_ptr<const void> tag) : id_(std::move(id)), tag_(std::move(tag)) {}
  std::string id_;
  std::weak_ptr<const void> tag_;
};

class CallbackManager {
 public:
  // The registry of the run, made on first use.
  static CallbackManager& instance();

  // Allowed once per run; any later construction throws std::logic_error. Use instance().
  CallbackManager();
  CallbackManager(const CallbackManager&) = delete;
  CallbackManager& operator=(const CallbackManager&) = delete;

  // Stores f under a free id (absent or holding an empty function; an empty f is stored
  // too, and the id stays free). A taken id is replaced when isCover is true, otherwise
  // nothing is stored and false is returned.
  bool addCallback(const std::string& id, Callback f, bool isCover = true);
  // addCallback for an owner that can die before the registry: the entry lasts as long as the
  // handle (an empty handle when nothing was stored).
  [[nodiscard]] CallbackHandle subscribeCallback(const std::string& id, Callback f, bool isCover = true);
  // Deletes the id's entry; false when the id is free.
  bool removeCallback(const std::string& id);
  bool hasCallback(const std::string& id) const;
  // Calls the id's function with args; false when the id is free.
  bool executeCallback(const std::string& id, const CallbackArgs& args = {});

  // Remembers btn -> id and listens on btn for eventType; each such event runs
  // executeCallback with the id remembered for btn and a list holding the event (rt::Event*).
  // The listener is kept only while btn lives (useWeakReference has no other meaning here).
  // One listener per button, event type and phase: binding a button again changes its id and
  // adds no second listener.
  void addButtonEventCallback(const std::shared_ptr<rt::DisplayObject>& btn, const std::string& id,
                              const std::string& eventType = "click", bool useCapture = false,
                              int priority = 0, bool useWeakReference = true);
  // Forgets btn's id and removes the callback; the listener stays, so later events from btn
  // find no id and only write the not-found debug line.
  void removeButtonClickCallback(const std::shared_ptr<rt::DisplayObject>& btn, const std::string& id);

  // Forgets the registry and the one-construction flag, so a test can start afresh.
  static void resetForTests();

 private:
  friend class CallbackHandle;
  struct Entry {
    Callback fn;
    std::shared_ptr<const void> tag;  // set for an entry made through subscribeCallback
  };
  struct ButtonListener {
    std::weak_ptr<rt::DisplayObject> button;
    rt::Subscription subscription;
  };
  void onButtonEvent(rt::Event& e);
  void forgetDeadButtons();
  static CallbackManager* existing();

  std::map<std::string, Entry> _callbackList;
  // Keyed by the button; the weak pointer tells a live button from a reused address.
  std::map<const rt::EventDispatcher*, std::pair<std::weak_ptr<rt::DisplayObject>, std::string>> buttonClickDictionary_;
  // Keyed by button, event type and phase.
  std::map<std::tuple<const rt::EventDispatcher*, std::string, bool>, ButtonListener> buttonListeners_;
};

}  // namespace tools
