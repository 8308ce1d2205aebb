#pragma once
// The window platform on SDL2: a resizable window showing the stage scaled and letterboxed
// (2x by default, less when that would not fit the display's usable area). Each tick the stage
// is drawn by the renderer only when what it shows has changed (see DisplaySignature.h), and
// the image goes to the window's own surface, without a GPU driver. Mouse and touch become the
// pointer (captured while held, so a release outside the window still reaches the stage; losing
// the focus while held is a release where the pointer was); Escape and the Android back key are
// the Back key; window focus is activate / deactivate; closing the window exits. The runtime gets a real-time clock.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/platform/WindowPlatform.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Letterbox.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace rt {

class SdlAudioOpening;

class SdlPlatform : public WindowPlatform {
 public:
  // Makes the window titled names.title at `scale` stage pixels (fitted to the display), shown
  // once run() starts; throws NoDisplayError when there is no display.
  SdlPlatform(ApplicationNames names, double scale = 2);
  ~SdlPlatform() override;

  std::string_view kind() const override { return "sdl"; }
  // SDL_mixer, opened on a thread of its own: the device returned keeps what is started until
  // the mixer has opened, then plays through it (between frames, see step()); silent, and
  // saying so once, without a sound device.
  std::shared_ptr<AudioDevice> openAudio() override;

  // Ticks the runtime at its frame rate and shows each frame until the application exits.
  void run() override;
  // Hands over the audio device once it has opened, queues pending window input, then runs a
  // frame if one is due. Returns the milliseconds
  // until the next frame is due (0 when it ran one).
  double step();
  // One frame now: a tick, then the stage shown if it changed (or the window needs it again).
  void frame();
  // How many times the stage was drawn, and how many times the window was updated.
  long long drawCount() const { return draws_; }
  long long presentCount() const { return presents_; }

 private:
  void pollEvents();
  void handle(const SDL_Event& e);
  void pointer(int kind, double windowX, double windowY);
  // Ends a press still held (mouse button or finger) with a release where the pointer last was:
  // the window lost the focus and will hear no more of that press.
  void releaseHeldPointer();
  void show();
  void ensureCanvas(int width, int height);
  Letterbox windowBox() const;

  std::unique_ptr<SdlAudioOpening> audioOpening_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  SDL_Surface* canvasSurface_ = nullptr;  // the canvas's pixels as an SDL surface
  double canvasScale_ = 0;
  bool drawn_ = false;  // the canvas holds a drawing of the last signature at canvasScale_
  std::uint64_t signature_ = 0;
  bool windowStale_ = true;  // the window must be updated even if the stage did not change
  long long draws_ = 0;
  long long presents_ = 0;
  double nextFrame_ = 0;
  long long activeFinger_ = -1;
  bool captured_ = false;  // the left button is held: the mouse is captured
  Point lastPointer_;      // in stage coordinates
};

}  // namespace rt
