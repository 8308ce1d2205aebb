#pragma once
// Objects the frame loop calls each tick (clips, ENTER_FRAME watchers, timers, pumps), held
// weakly in order of registration. An index beside the ordered list makes a registration
// O(log n) and keeps an object from being listed twice; an entry whose object is gone is
// erased lazily, by the next prune (once a tick), so a removal costs nothing at the time.
#include <memory>
#include <set>
#include <vector>

namespace rt {

template <class T>
class WeakRegistry {
 public:
  // Appends obj unless it is listed already; false when it was.
  bool add(const std::shared_ptr<T>& obj) {
    if (!obj) return false;
    std::weak_ptr<T> w = obj;
    if (!index_.insert(w).second) return false;
    order_.push_back(std::move(w));
    return true;
  }
  // Erases the entries whose object is gone.
  void prune() {
    std::erase_if(order_, [this](const std::weak_ptr<T>& w) {
      if (!w.expired()) return false;
      index_.erase(w);  // by owner: found even though the object is gone
      return true;
    });
  }
  // The entries in order of registration, pruned; a copy, so the walk may register more.
  std::vector<std::weak_ptr<T>> snapshot() {
    prune();
    return order_;
  }
  std::size_t size() {
    prune();
    return order_.size();
  }

 private:
  std::vector<std::weak_ptr<T>> order_;
  std::set<std::weak_ptr<T>, std::owner_less<std::weak_ptr<T>>> index_;
};

}  // namespace rt
