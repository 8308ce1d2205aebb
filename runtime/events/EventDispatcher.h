#pragma once
// Listener registration and dispatch. A plain dispatcher delivers to its own listeners only
// (target phase); display objects extend this with capture and bubble along the parent chain.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/events/Subscription.h"

namespace rt {

using Listener = std::function<void(Event&)>;

struct ListenerOptions {
  bool useCapture = false;
  int priority = 0;
};

namespace detail {
struct ListenerEntry {
  std::string type;
  Listener fn;
  bool useCapture = false;
  int priority = 0;
  std::uint64_t order = 0;
  bool alive = true;
};
// Removed entries are marked dead and erased in one pass once they are half the table, so a
// removal is O(1) amortised.
struct ListenerTable {
  std::vector<std::shared_ptr<ListenerEntry>> entries;
  std::uint64_t nextOrder = 0;
  std::size_t dead = 0;
};
}  // namespace detail

class EventDispatcher {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  [[nodiscard]] Subscription addEventListener(const std::string& type, Listener fn,
                                              ListenerOptions options = {});
  // Typed convenience: the handler receives the event as E (a MouseEvent, a KeyboardEvent...).
  template <class E>
  [[nodiscard]] Subscription on(const std::string& type, std::function<void(E&)> fn,
                                ListenerOptions options = {}) {
    return addEventListener(
        type, [fn = std::move(fn)](Event& e) { if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed); },
        options);
  }

  bool hasEventListener(const std::string& type) const;
  // Delivers the event; returns false when a listener prevented its default action.
  virtual bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(static_cast<Event&>(event)); }

 protected:
  // Calls this dispatcher's listeners of the event's type for one phase. A listener removed
  // while the dispatch runs is not called after its removal.
  void invokeListeners(Event& event, bool capturePhase);
  virtual void onListenerAdded(const std::string& /*type*/) {}

 private:
  std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace rt
