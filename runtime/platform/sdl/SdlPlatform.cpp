/*
 * Shows the stage in an SDL window, drawn by the CPU into a canvas and copied to the window's
 * surface. run() repeats step(), which hands over the audio device when ready, collects SDL
 * events, and ticks and shows a frame when one is due. Events are turned into stage coordinates or
 * queued as application calls. show() redraws only when the stage's signature or the scale
 * changed, and otherwise presents again only if the window's content went stale.
 */
#include "runtime/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/sdl/SdlAudioOpening.h"
#include "runtime/render/DisplaySignature.h"

namespace rt {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Past this the drawing cost grows faster than anyone can see; the image is scaled up instead.
constexpr double kMaxDrawScale = 4;

enum PointerKind { Down, Move, Up };

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

std::string scaleText(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", s);
  return buf;
}

// Drivers that open no visible window; used only when asked for through SDL_VIDEODRIVER.
bool isOffscreen(const char* driver) {
  std::string d = driver ? driver : "";
  return d == "offscreen" || d == "dummy";
}

void queue(std::function<void()> fn) { Runtime::instance().queueInput(std::move(fn)); }

// Rounded to whole units and at least 1, so a tiny scale still gives a usable window size.
int windowSize(int stageSize, double scale) { return std::max(1, static_cast<int>(std::lround(stageSize * scale))); }

// The scale at which the window, with its frame, fits the usable area of the display it opens on.
double fittedScale(SDL_Window* window, const Stage& stage, double scale) {
  SDL_Rect usable{};
  // A negative index means the display is unknown; the first one is used then.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return scale;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);  // 0 where unknown
  const Letterbox fit = Letterbox::fit(stage.stageWidth, stage.stageHeight, usable.w - left - right,
                                       usable.h - top - bottom);
  // Only shrinks: with 2x asked for, a fit of 1.6 opens at 1.6x, while a fit of 3 keeps 2x.
  if (fit.scale <= 0 || fit.scale >= scale) return scale;
  trace("sdl: " + scaleText(scale) + "x does not fit the display's usable area " + sizeText(usable.w, usable.h) +
        ", opening at " + scaleText(fit.scale) + "x");
  return fit.scale;
}

}  // namespace

SdlPlatform::SdlPlatform(ApplicationNames names, double scale) : WindowPlatform(std::move(names)) {
  // The click that brings the window to the front also arrives as a press, and Android's Back
  // button comes as a key event instead of closing the activity.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(kSubsystems) != 0)
    throw NoDisplayError(std::string("cannot open a display: ") + SDL_GetError());
  const std::string driver = SDL_GetCurrentVideoDriver();
  // SDL can start successfully on a driver that shows nothing; unless the environment names a
  // driver, that counts as having no display. SDL is shut down before the throw, as this class's
  // destructor will not run.
  if (!SDL_getenv("SDL_VIDEODRIVER") && isOffscreen(driver.c_str())) {
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError("cannot open a display: SDL found only its '" + driver + "' video driver");
  }
  // The window's surface is filled by the CPU; SDL would otherwise put a GPU texture behind it.
  // Wayland has no surface of its own, so there SDL keeps the texture.
  if (driver != "wayland") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Stage& stage = Runtime::instance().stage();
  // Created hidden at the scale asked for, because the display and the frame's borders can be
  // queried only for an existing window; the fitted size is set afterwards.
  window_ = SDL_CreateWindow(this->names().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             windowSize(stage.stageWidth, scale), windowSize(stage.stageHeight, scale),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    // Copied first, as quitting the subsystems may change SDL's error text.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError("cannot open a window: " + why);
  }
  const double fitted = fittedScale(window_, stage, scale);
  const int w = windowSize(stage.stageWidth, fitted), h = windowSize(stage.stageHeight, fitted);
  SDL_SetWindowSize(window_, w, h);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  trace(std::string("sdl: video driver ") + SDL_GetCurrentVideoDriver() + ", window " + sizeText(w, h) +
        ", drawn on the window surface");
  Runtime::instance().setClock(std::make_unique<SteadyClock>());
}

SdlPlatform::~SdlPlatform() {
  // Goes first: its destructor waits for an opening still running on its thread, which must not
  // overlap with shutting SDL down.
  audioOpening_.reset();
  if (captured_) SDL_CaptureMouse(SDL_FALSE);
  // The surface borrows the canvas's pixels, and the canvas, a member, outlives this body.
  if (canvasSurface_) SDL_FreeSurface(canvasSurface_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

// Returns at once with the pending device; step() later delivers the real one to it.
std::shared_ptr<AudioDevice> SdlPlatform::openAudio() {
  audioOpening_ = std::make_unique<SdlAudioOpening>();
  return audioOpening_->device();
}

void SdlPlatform::run() {
  SDL_ShowWindow(window_);  // only now: a start that fails never flashes a window
  windowStale_ = true;
  // Makes the first frame due immediately.
  nextFrame_ = Runtime::instance().clock().now();
  while (!Runtime::instance().application().exitRequested()) {
    double wait = step();
    // The fraction is cut off, so a wait of 12.7 ms sleeps 12, and the last millisecond or less is
    // passed by polling again.
    if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
  }
  trace("sdl: exit requested, closing the window (" + std::to_string(draws_) + " drawings in " +
        std::to_string(Runtime::instance().tickCount()) + " frames)");
}

// Gives the milliseconds left until the next frame, or 0 right after one was run. Audio and events
// are polled even when no frame is due.
double SdlPlatform::step() {
  if (audioOpening_) audioOpening_->poll();
  pollEvents();
  Runtime& rt = Runtime::instance();
  // The floor of 1 avoids a division by zero and limits a frame to 1000 ms; 24 frames per second
  // give about 41.7 ms.
  double frameMs = 1000.0 / std::max(1.0, rt.frameRate());
  double now = rt.clock().now();
  if (now < nextFrame_) return nextFrame_ - now;
  frame();
  // Counted from the planned time, not from now, so a slightly late frame does not delay those
  // after it. The check below takes effect when a frame starts more than five periods late, about
  // 208 ms at 24 per second.
  nextFrame_ += frameMs;
  // After a stall (a breakpoint, a dragged window) go on from now instead of catching up.
  if (now - nextFrame_ > 4 * frameMs) nextFrame_ = now + frameMs;
  return 0;
}

void SdlPlatform::frame() {
  Runtime::instance().tick();
  show();
}

void SdlPlatform::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void SdlPlatform::handle(const SDL_Event& e) {
  Application& app = Runtime::instance().application();
  switch (e.type) {
    case SDL_QUIT:
      queue([&app] { app.exit(); });
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue([&app] { app.activate(); });
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Before the deactivation is queued, so the application sees the press end first.
        releaseHeldPointer();
        queue([&app] { app.deactivate(); });
      }
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        windowStale_ = true;
      break;
    case SDL_KEYDOWN:
      // Holding the key down counts as one press.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Platform::backKey();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; their synthesised mouse twins are ignored.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONUP && !captured_) break;  // that press ended when the focus went
      captured_ = e.type == SDL_MOUSEBUTTONDOWN;
      // While captured, the mouse keeps reporting outside the window, so a drag that leaves it
      // still gets its release.
      SDL_CaptureMouse(captured_ ? SDL_TRUE : SDL_FALSE);
      pointer(captured_ ? Down : Up, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(Move, e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is followed until it lifts; others are ignored meanwhile, even if
      // they stay down longer.
      if (e.type == SDL_FINGERDOWN && activeFinger_ < 0) activeFinger_ = e.tfinger.fingerId;
      if (e.tfinger.fingerId != activeFinger_) break;
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      int kind = e.type == SDL_FINGERDOWN ? Down : e.type == SDL_FINGERUP ? Up : Move;
      if (kind == Up) activeFinger_ = -1;
      // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide is
      // 200.
      pointer(kind, e.tfinger.x * w, e.tfinger.y * h);
      break;
    }
    default:
      break;
  }
}

void SdlPlatform::pointer(int kind, double windowX, double windowY) {
  Point p = windowBox().toStage({windowX, windowY});
  // Kept so that releaseHeldPointer() can end a press where the pointer was last seen.
  lastPointer_ = p;
  if (kind == Down) pointerDown(p.x, p.y);
  if (kind == Move) pointerMove(p.x, p.y);
  if (kind == Up) pointerUp(p.x, p.y);
}

// Ends a press whose real release may not arrive. Clearing both marks makes handle() skip a late
// button or finger release, so the stage gets one pointerUp and not two.
void SdlPlatform::releaseHeldPointer() {
  if (!captured_ && activeFinger_ < 0) return;
  if (captured_) SDL_CaptureMouse(SDL_FALSE);
  captured_ = false;
  activeFinger_ = -1;
  pointerUp(lastPointer_.x, lastPointer_.y);
}

Letterbox SdlPlatform::windowBox() const {
  int w = 0, h = 0;
  // Window units, as in mouse events. show() fits to the surface's pixels instead, which can be
  // more numerous on a high-density display.
  SDL_GetWindowSize(window_, &w, &h);
  const Stage& stage = Runtime::instance().stage();
  return Letterbox::fit(stage.stageWidth, stage.stageHeight, w, h);
}

void SdlPlatform::ensureCanvas(int width, int height) {
  if (canvas_ && canvas_->width() == width && canvas_->height() == height) return;
  // The old surface points into the old canvas, so it is freed before that canvas is replaced.
  if (canvasSurface_) SDL_FreeSurface(canvasSurface_);
  canvasSurface_ = nullptr;
  canvas_ = std::make_unique<Canvas>(width, height);
  canvasSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(canvas_->data()), width, height,
                                                      32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!canvasSurface_) throw std::runtime_error(std::string("sdl: cannot wrap the stage image: ") + SDL_GetError());
  // Copies pixels as they are, without mixing them with what the window held.
  SDL_SetSurfaceBlendMode(canvasSurface_, SDL_BLENDMODE_NONE);
  // The new canvas holds no picture yet, so show() must draw even if the stage is unchanged.
  drawn_ = false;
  trace("sdl: drawing the stage at " + scaleText(canvasScale_) + "x (" + sizeText(width, height) + ")");
}

void SdlPlatform::show() {
  const Stage& stage = Runtime::instance().stage();
  const std::uint64_t signature = displaySignature(stage);
  // The early returns below leave the stale mark and the signature untouched, so a frame that
  // could not be shown is tried again on the next one.
  if (drawn_ && signature == signature_ && !windowStale_) return;
  SDL_Surface* target = SDL_GetWindowSurface(window_);  // a new one after a resize
  if (!target) return;
  Letterbox box = Letterbox::fit(stage.stageWidth, stage.stageHeight, target->w, target->h);
  if (box.scale <= 0) return;  // minimised
  const double scale = std::min(box.scale, kMaxDrawScale);
  // Two close scales can round to the same canvas size; ensureCanvas() would then keep the old
  // picture, so the redraw is forced here.
  if (scale != canvasScale_) drawn_ = false;
  canvasScale_ = scale;
  ensureCanvas(scaledSize(stage.stageWidth, scale), scaledSize(stage.stageHeight, scale));
  if (!drawn_ || signature != signature_) {
    renderer().renderStage(stage, *canvas_, scale, kStageColour);
    signature_ = signature;
    drawn_ = true;
    ++draws_;
  }
  // Blackens the whole surface, which leaves bars wherever the stage's box does not reach.
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  SDL_Rect dst{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
               static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
  // Scales the canvas to the box: in a window that fits 6x, the stage is drawn at 4x and enlarged
  // here.
  SDL_BlitScaled(canvasSurface_, nullptr, target, &dst);
  SDL_UpdateWindowSurface(window_);
  windowStale_ = false;
  if (++presents_ == 1) trace("sdl: first frame shown");
}

}  // namespace rt
