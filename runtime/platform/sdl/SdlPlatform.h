#pragma once
// The window platform on SDL2: a resizable window showing the stage scaled and letterboxed
// (2x by default), drawn by the renderer into a streaming texture once per tick. Mouse and
// touch become the pointer (captured while held, so a release outside the window still
// reaches the stage); Escape and the Android back key are the Back key; window focus is
// activate / deactivate; closing the window exits. The runtime gets a real-time clock.
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Letterbox.h"
#include "runtime/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace rt {

// SDL could not open a display (no X server or Wayland compositor, or no video driver).
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SdlWindowOptions {
  std::string title = "Emberlorn";
  double scale = 2;  // initial window size in stage pixels
};

class SdlPlatform {
 public:
  // Opens the window; throws NoDisplayError when there is no display.
  explicit SdlPlatform(SdlWindowOptions options = {});
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Ticks the runtime at its frame rate and draws each frame until the application exits.
  void run();
  // Queues pending window input, then ticks and draws if a frame is due. Returns the
  // milliseconds until the next frame is due (0 when it ticked).
  double step();

 private:
  void pollEvents();
  void handle(const SDL_Event& e);
  void pointer(int kind, double windowX, double windowY);
  void drawFrame();
  void ensureCanvas(int width, int height, double scale);
  Letterbox windowBox() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  double canvasScale_ = 0;
  Renderer renderer_;
  double nextFrame_ = 0;
  long long activeFinger_ = -1;
  bool captured_ = false;
};

}  // namespace rt
