#pragma once
// A handle on one registered listener. Destroying it (or calling reset) unsubscribes, so the
// owner of a handler keeps the subscription and a dead owner is never called.
#include <memory>
#include <vector>

namespace rt {

namespace detail {
struct ListenerEntry;
struct ListenerTable;
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::ListenerTable> table, std::weak_ptr<detail::ListenerEntry> entry)
      : table_(std::move(table)), entry_(std::move(entry)) {}
  ~Subscription() { reset(); }
  Subscription(Subscription&& o) noexcept = default;
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      table_ = std::move(o.table_);
      entry_ = std::move(o.entry_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Removes the listener now; a dispatch in progress does not call it any more.
  void reset();
  // True while the listener is registered.
  bool active() const;
  // Lets the listener live as long as its dispatcher. Only for handlers that capture nothing
  // that can die before the dispatcher (for example a handler on a child that the owner holds).
  void release() {
    table_.reset();
    entry_.reset();
  }

 private:
  std::weak_ptr<detail::ListenerTable> table_;
  std::weak_ptr<detail::ListenerEntry> entry_;
};

// A bag of subscriptions owned together; clearing or destroying it unsubscribes them all.
class Subscriptions {
 public:
  Subscriptions& operator+=(Subscription s) {
    items_.push_back(std::move(s));
    return *this;
  }
  void clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
};

}  // namespace rt
