/*
 * Walks the run list once per tick of the source and calls each live entry. Additions go straight
 * into the list, while removals wait in a queue that is drained after the walk, so indexes stay
 * valid while functions run.
 */
#include "src/tools/manager/RunManager.h"

#include <algorithm>

namespace tools {

RunManager::RunManager(rt::EventDispatcher& source, rt::EventDispatcher* alternative)
    : source_(alternative ? alternative : &source) {}

bool RunManager::hasRunFunction(const RunFunction& f) const {
  return std::find(runList_.begin(), runList_.end(), f) != runList_.end();
}

void RunManager::startRun() {
  // Dropping the old subscription first keeps a repeated start from running the list twice per
  // frame.
  tick_.reset();
  tick_ = source_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event& e) { onEnterFrame(e); });
}

void RunManager::onEnterFrame(rt::Event&) {
  if (pause_) return;
  // The removals drain however the walk ends, also when a function throws.
  struct DrainAfterWalk {
    RunManager& rm;
    ~DrainAfterWalk() { rm.drainRemovals(); }
  } drain{*this};
  // The size is read again on each step, so a function added during the walk still runs in this
  // tick.
  for (std::size_t i = 0; i < runList_.size(); ++i) {
    RunFunction f = runList_[i];  // the call may grow the list
    if (f && !f.expired()) f();
  }
}

void RunManager::drainRemovals() noexcept {
  while (!removalQueue_.empty()) {
    RunFunction f = std::move(removalQueue_.front());
    removalQueue_.pop_front();
    // One removal takes out one equal entry: a function added twice needs two removals.
    auto it = std::find(runList_.begin(), runList_.end(), f);
    if (it != runList_.end()) runList_.erase(it);
  }
  std::erase_if(runList_, [](const RunFunction& f) { return f && f.expired(); });
}

}  // namespace tools
