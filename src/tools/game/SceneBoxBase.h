#pragma once
// The application root: keeps scenes under text ids and shows one of them at a time in its
// scene container, its first child.
#include <map>
#include <memory>
#include <string>

#include <vector>

#include "runtime/display/MovieClip.h"
#include "src/tools/callback/CallbackManager.h"
#include "src/tools/game/SceneBase.h"

namespace tools {

class SceneBoxBase : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static constexpr const char* SCENE_NONE = "NONE";
  static constexpr const char* SCENE_LOADING = "loading";
  static constexpr const char* SCENE_START = "start";
  static constexpr const char* SCENE_START2 = "start2";
  static constexpr const char* SCENE_INSTRUCTIONS = "instructions";
  static constexpr const char* SCENE_PLAY = "play";
  static constexpr const char* SCENE_OVER = "over";
  static constexpr const char* SCENE_WIN = "win";
  static constexpr const char* SCENE_CREDITS = "credits";

  // Registers "SaveBase", calls initAMF3(), makes the scene container and registers the
  // navigation callbacks. Subclasses that override construct() call this first.
  void construct() override;

  // Registers class aliases; runs during construction, reaching the subclass's override.
  virtual void initAMF3() {}
  // Stores the scene under the id (replacing an earlier one); the screen does not change.
  virtual void setScene(const std::string& type, std::shared_ptr<SceneBase> scene);
  virtual std::shared_ptr<SceneBase> getScene(const std::string& type) const;
  // Empties the scene container, then shows the scene of that id when there is one.
  virtual void switchScene(const std::string& type);
  virtual const std::string& state() const { return state_; }

  const std::shared_ptr<rt::Sprite>& sceneContainer() const { return container_; }

 private:
  std::map<std::string, std::shared_ptr<SceneBase>> scenes_;
  std::shared_ptr<rt::Sprite> container_;
  std::string state_ = SCENE_NONE;
  std::vector<CallbackHandle> navigation_;
};

}  // namespace tools
