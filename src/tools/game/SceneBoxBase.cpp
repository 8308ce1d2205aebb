/*
 * Keeps scenes by name and shows one at a time in a container sprite, switching when a navigation
 * callback id is fired. construct has to run first: it creates the container that switchScene
 * fills, and it empties the scene map, so scenes set earlier are lost.
 */
#include "src/tools/game/SceneBoxBase.h"

#include "runtime/display/Create.h"
#include "src/tools/callback/CallBackContainer.h"
#include "src/tools/save/SaveBase.h"
#include "src/tools/utils/clearChildren.h"
#include "src/tools/utils/myTrace.h"

namespace tools {

void SceneBoxBase::construct() {
  initSaveAMF3();
  initAMF3();
  scenes_.clear();
  container_ = rt::make<rt::Sprite>();
  // The registry outlives the box: the box holds its registrations, so they end with it.
  navigation_.clear();
  // The lambda keeps scene as a bare pointer, so go needs strings that outlive the callbacks.
  auto go = [this](const char* id, const char* scene) {
    navigation_.push_back(CallbackManager::instance().subscribeCallback(
        id, [this, scene](const CallbackArgs&) { switchScene(scene); }));
  };
  go(CallBackContainer::LAYER_START_START, SCENE_START);
  go(CallBackContainer::LAYER_START_INSTRUCTIONS, SCENE_INSTRUCTIONS);
  go(CallBackContainer::LAYER_START_CREDITS, SCENE_CREDITS);
  go(CallBackContainer::LAYER_START_WIN, SCENE_WIN);
  go(CallBackContainer::LAYER_START_OVER, SCENE_OVER);
  // Replaces the first registration of this id. The earlier handle in navigation_ turns inactive,
  // so its destruction leaves this entry alone.
  go(CallBackContainer::LAYER_START_START, SCENE_START);  // the main-menu reaction
  addChildAt(container_, 0);
}

void SceneBoxBase::setScene(const std::string& type, std::shared_ptr<SceneBase> scene) {
  if (scene) scene->setScenesBox(this);
  // A null scene is stored too; getScene then answers as it does for an unknown type.
  scenes_[type] = std::move(scene);
}

std::shared_ptr<SceneBase> SceneBoxBase::getScene(const std::string& type) const {
  auto it = scenes_.find(type);
  return it == scenes_.end() ? nullptr : it->second;
}

void SceneBoxBase::switchScene(const std::string& type) {
  // Comes before the lookup, so an unknown type removes the current scene while state_ keeps its
  // name.
  clearChildren(*container_);
  auto scene = getScene(type);
  if (!scene) {
    myTrace("切换场景失败! 没有 " + type + " 这个ID.");
    return;
  }
  container_->addChild(scene);
  scene->showMe();
  // Set last, so state_ still holds the former name while showMe runs.
  state_ = type;
}

}  // namespace tools
