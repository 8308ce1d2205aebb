/*
 * Gives a puzzle panel its help clip, tap wiring, frame gate and closing, and passes its requests
 * to the play through the host. Completion and closing share static state: reportCompletion notes
 * a panel that finished while isStart was false, and mayClose uses that note to judge the next
 * close request. setHost must be called before host() is used.
 */
#include "src/minigame/MiniGame.h"

#include <stdexcept>

#include "runtime/events/Event.h"
#include "src/minigame/MiniGameHost.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

const std::vector<std::string>& MiniGame::requiredNames() {
  static const std::vector<std::string> names{"help_btn"};
  return names;
}

void MiniGame::construct() {
  help_btn = need<rt::SimpleButton>("help_btn");
  onTap(help_btn, [this](rt::Event& e) { onHelpClick(e); });
}

void MiniGame::onHelpClick(rt::Event&) { host().showHelpClip(helpMc); }

void MiniGame::showHelp() {
  if (_isHelpShow) return;
  _isHelpShow = true;
  host().showHelpClip(helpMc);
}

MiniGameHost& MiniGame::host() const {
  if (!host_) throw std::logic_error("mini-game " + name + ": no host");
  return *host_;
}

void MiniGame::enterFrame() {
  if (isStart) run();
}

void MiniGame::onGameClose(rt::Event&) { host().closeMiniGame(); }

// If panel A reports late while B is on show, the first call with B returns false and the next
// returns true. A reporter that no longer exists blocks nothing.
bool MiniGame::mayClose(const MiniGame* shown) {
  if (!lateClosePending_) return true;
  // The first close after a late completion is that completion's (at once or after its dialogue).
  lateClosePending_ = false;
  auto reporter = lateReporter_.lock();
  lateReporter_.reset();
  return !reporter || reporter.get() == shown;
}

void MiniGame::reportCompletion(const std::function<void()>& callback) {
  if (!callback) return;
  if (isStart) {
    tools::myTrace("mini-game " + name + ": completed", tools::MyTraceLevel::LEVEL_DEBUG);
  } else {
    // Closed while its animation played: the callback applies its effects, but the close it asks
    // for, now or after its dialogue, leaves the panel now on show open.
    tools::myTrace("mini-game " + name + ": completed after its panel was closed; its close leaves the shown panel open",
                   tools::MyTraceLevel::LEVEL_DEBUG);
    // Both statics are set before the callback runs, because the callback may ask for the close at
    // once. shared_from_this needs the panel to be owned by a shared_ptr.
    lateReporter_ = std::static_pointer_cast<const MiniGame>(shared_from_this());
    lateClosePending_ = true;
  }
  callback();
}

void MiniGame::createHelp(const std::string& symbol) {
  helpMc = rt::Library::instance().create<rt::MovieClip>(symbol);
}

void MiniGame::onTap(const std::shared_ptr<rt::DisplayObject>& target, std::function<void(rt::Event&)> fn) {
  subs_ += target->addEventListener(rt::MouseEvent::CLICK, std::move(fn));
}

void MiniGame::wireCancel(const std::string& buttonName) {
  onTap(need<rt::SimpleButton>(buttonName), [this](rt::Event& e) { onGameClose(e); });
}

void playSound(const std::string& id) { tools::SoundManager::instance().playSound(id); }

void takeNoInput(rt::DisplayObject& obj) {
  // An object that is neither interactive nor a container is left as it is.
  if (auto* io = obj.asInteractive()) io->mouseEnabled = false;
  if (auto* c = obj.asContainer()) c->mouseChildren = false;
}

