#pragma once
// What the window and the headless platforms share. The application gives its names (the
// window title and the name of its storage folder), so the runtime hard-codes none. Pointer and
// Back-key input goes through the runtime's input queue and is dispatched at the start of the
// next tick, as the window's own input is; with immediate input it is dispatched at once (tests
// that check a single event). Both draw the stage with the one renderer.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/render/Canvas.h"
#include "runtime/render/Renderer.h"

namespace rt {

class AudioDevice;

struct ApplicationNames {
  std::string title;       // the window title
  std::string folderName;  // names the storage folder's own folder under the user's data folder
};

class Platform {
 public:
  // Gives the storage layer the folder name (when not empty).
  explicit Platform(ApplicationNames names);
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  const ApplicationNames& names() const { return names_; }
  // The platform's name for the log: "sdl", "headless".
  virtual std::string_view kind() const = 0;
  // The device this platform plays sound through (a silent one where there is no sound).
  virtual std::shared_ptr<AudioDevice> openAudio() = 0;

  // Input in stage coordinates.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void backKey();
  void setImmediateInput(bool immediate) { immediate_ = immediate; }
  // Writes each input to the log as it is given, with the frame it follows ("input press 240 250
  // at frame 12"): a scripted run's log then tells where and when every tap went.
  void setInputLog(bool on) { inputLog_ = on; }
  bool inputLog() const { return inputLog_; }

  // Draws the stage (on the stage's white) and writes it as a PNG file.
  void snapshot(const std::string& path, double scale = 1);
  // Draws the stage into an image (transparent where nothing is drawn).
  Canvas render(double scale = 1);

 protected:
  static constexpr std::uint32_t kStageColour = 0xFFFFFF;
  Renderer& renderer() { return renderer_; }

 private:
  template <class Fn>
  void input(Fn fn);
  void logInput(std::string_view what, double x, double y) const;

  ApplicationNames names_;
  Renderer renderer_;
  bool immediate_ = false;
  bool inputLog_ = false;
};

}  // namespace rt
