/*
 * Registers listeners in a table and calls the matching ones for an event. The dispatcher holds
 * the table strongly and a Subscription holds it weakly, so a handle may outlive its dispatcher.
 * The alive flag links the two sides: removal clears it, and a running dispatch checks it before
 * each call.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>

#include "runtime/core/Runtime.h"

namespace rt {

void Subscription::reset() {
  if (auto entry = entry_.lock(); entry && entry->alive) {
    entry->alive = false;
    // Sweeps once more than half are dead: with 4 entries the second removal compares 4 > 4 and
    // waits, the third compares 6 > 4 and erases.
    if (auto table = table_.lock(); table && 2 * ++table->dead > table->entries.size()) {
      std::erase_if(table->entries, [](const auto& e) { return !e->alive; });
      table->dead = 0;
    }
  }
  table_.reset();
  entry_.reset();
}

bool Subscription::active() const {
  auto entry = entry_.lock();
  return entry && entry->alive;
}

EventDispatcher::EventDispatcher() : table_(std::make_shared<detail::ListenerTable>()) {}

EventDispatcher::~EventDispatcher() {
  // A running dispatch may still hold these entries in its snapshot; the cleared flag keeps it
  // from calling them.
  for (auto& e : table_->entries) e->alive = false;
}

Subscription EventDispatcher::addEventListener(const std::string& type, Listener fn,
                                               ListenerOptions options) {
  auto entry = std::make_shared<detail::ListenerEntry>();
  entry->type = type;
  entry->fn = std::move(fn);
  entry->useCapture = options.useCapture;
  entry->priority = options.priority;
  entry->order = table_->nextOrder++;
  table_->entries.push_back(entry);
  onListenerAdded(type);
  return Subscription(table_, entry);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(table_->entries.begin(), table_->entries.end(),
                     [&](const auto& e) { return e->alive && e->type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.setTarget(this);
  event.setPhase(EventPhase::AtTarget);
  event.resetPropagation();
  invokeListeners(event, false);
  return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  // A copy, because handlers may add or remove listeners and so change the table. One added
  // meanwhile is not called in this pass.
  std::vector<std::shared_ptr<detail::ListenerEntry>> snapshot;
  for (const auto& e : table_->entries)
    if (e->alive && e->type == event.type() && e->useCapture == capturePhase) snapshot.push_back(e);
  if (snapshot.empty()) return;
  // Higher priority first, then registration order: priorities 0, 5, 0 run as second, first,
  // third.
  std::stable_sort(snapshot.begin(), snapshot.end(), [](const auto& a, const auto& b) {
    return a->priority != b->priority ? a->priority > b->priority : a->order < b->order;
  });
  auto keepTable = table_;  // the dispatcher may die inside a handler
  event.setCurrentTarget(this);
  for (const auto& e : snapshot) {
    if (!e->alive) continue;
    auto fn = e->fn;  // the handler may remove itself
    // Each call is its own error boundary: a throwing handler does not keep the next one of
    // this event from running.
    Runtime::instance().guarded([&] { fn(event); });
    if (event.isImmediatePropagationStopped()) break;
  }
}

}  // namespace rt
