/*
 * Keeps one function per text id and runs it when the id is fired, by a direct call or by an event
 * on a bound button. A button event goes through onButtonEvent, which finds the button's id and
 * passes it to executeCallback, so the function is looked up at event time. An entry made by
 * subscribeCallback owns a tag that its CallbackHandle only watches, which tells the handle
 * whether the entry is still its own. The registry and the construction flag are process-wide.
 */
#include "src/tools/callback/CallbackManager.h"

#include <memory>
#include <stdexcept>

#include "src/tools/utils/myTrace.h"

namespace tools {
namespace {
// Kept apart from shared(), so a manager constructed directly also uses up the one construction,
// and instance() throws after it.
bool& constructed() {
  static bool flag = false;
  return flag;
}

std::unique_ptr<CallbackManager>& shared() {
  static std::unique_ptr<CallbackManager> registry;
  return registry;
}
}  // namespace

// Gives null instead of creating a registry, so resetting a handle never brings one into being.
CallbackManager* CallbackManager::existing() { return shared().get(); }

void CallbackHandle::reset() {
  // The tag lives only in its entry, so a live tag means the entry is still there.
  if (!tag_.expired())
    if (auto* registry = CallbackManager::existing()) {
      auto it = registry->_callbackList.find(id_);
      if (it != registry->_callbackList.end() && it->second.tag == tag_.lock()) registry->_callbackList.erase(it);
    }
  tag_.reset();
}

CallbackManager& CallbackManager::instance() {
  if (!shared()) shared() = std::make_unique<CallbackManager>();
  return *shared();
}

CallbackManager::CallbackManager() {
  if (constructed()) throw std::logic_error("哥哥~~这个类是不可以没事NEW出来的哦~!!!");
  constructed() = true;
}

void CallbackManager::resetForTests() {
  // Destroying the registry drops its entries and their tags, so handles still held elsewhere turn
  // inactive and have nothing left to remove.
  shared().reset();
  constructed() = false;
}

bool CallbackManager::hasCallback(const std::string& id) const {
  auto it = _callbackList.find(id);
  return it != _callbackList.end() && it->second.fn != nullptr;
}

bool CallbackManager::addCallback(const std::string& id, Callback f, bool isCover) {
  if (hasCallback(id) && !isCover) {
    myTrace("addCallback(id:String, f:Function, isCover:Boolean = true)\n"
            "因为有相同ID添加失败!  id = " + id);
    return false;
  }
  // The new entry starts without a tag, which expires the handle of whoever held the id before.
  _callbackList[id] = Entry{std::move(f), nullptr};
  return true;
}

CallbackHandle CallbackManager::subscribeCallback(const std::string& id, Callback f, bool isCover) {
  if (!addCallback(id, std::move(f), isCover)) return {};
  auto tag = std::make_shared<const char>();
  // Once the local tag goes out of scope the entry is its sole owner, so erasing or replacing the
  // entry is enough to expire the handle.
  _callbackList[id].tag = tag;
  return CallbackHandle(id, tag);
}

bool CallbackManager::removeCallback(const std::string& id) {
  // An id holding an empty function counts as free here, so its entry stays and the result is
  // false.
  if (!hasCallback(id)) {
    myTrace("removeCallback(id:String):void\n没找到此ID的回调函数 id = " + id);
    return false;
  }
  _callbackList.erase(id);
  return true;
}

bool CallbackManager::executeCallback(const std::string& id, const CallbackArgs& args) {
  if (!hasCallback(id)) {
    myTrace("runCallbackFunction(id:String, arg...):Boolean\n没有对应的ID呢. id = " + id);
    return false;
  }
  // A copy, so the function may replace or remove its own entry while it runs.
  Callback f = _callbackList[id].fn;
  f(args);
  return true;
}

void CallbackManager::addButtonEventCallback(const std::shared_ptr<rt::DisplayObject>& btn, const std::string& id,
                                             const std::string& eventType, bool useCapture, int priority, bool) {
  if (!btn) return;
  // Done first, so that a new button at a reused address does not meet the records of a dead one.
  forgetDeadButtons();
  // Written before the listener check, so binding a button again changes its id even when the old
  // listener is kept.
  buttonClickDictionary_[btn.get()] = {btn, id};
  auto& listener = buttonListeners_[{btn.get(), eventType, useCapture}];
  if (listener.subscription.active() && !listener.button.expired()) return;  // already listening
  listener.button = btn;
  listener.subscription = btn->addEventListener(
      eventType, [this](rt::Event& e) { onButtonEvent(e); }, {.useCapture = useCapture, .priority = priority});
}

void CallbackManager::forgetDeadButtons() {
  std::erase_if(buttonClickDictionary_, [](const auto& kv) { return kv.second.first.expired(); });
  std::erase_if(buttonListeners_, [](const auto& kv) { return kv.second.button.expired(); });
}

void CallbackManager::removeButtonClickCallback(const std::shared_ptr<rt::DisplayObject>& btn, const std::string& id) {
  // A null btn skips only this step. The callback removed below is the one under the id passed in,
  // which need not be the id remembered for btn.
  if (btn) buttonClickDictionary_.erase(btn.get());
  removeCallback(id);
}

void CallbackManager::onButtonEvent(rt::Event& e) {
  std::string id;
  auto it = buttonClickDictionary_.find(e.currentTarget());
  if (it != buttonClickDictionary_.end() && !it->second.first.expired()) id = it->second.second;
  // any_cast matches types exactly, so the callback must ask for rt::Event*; asking for a pointer
  // to a derived event type fails.
  executeCallback(id, {std::any(&e)});
}

}  // namespace tools
