#include "runtime/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr std::uint32_t kStageColour = 0xFFFFFF;
// Past this the drawing cost grows faster than anyone can see; the texture is scaled up instead.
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

SDL_Renderer* createRenderer(SDL_Window* window) {
  if (auto* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
  trace(std::string("sdl: no accelerated renderer (") + SDL_GetError() + "), using software");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlPlatform::SdlPlatform(SdlWindowOptions options) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(kSubsystems) != 0)
    throw NoDisplayError(std::string("cannot open a display: ") + SDL_GetError());
  if (!SDL_getenv("SDL_VIDEODRIVER") && isOffscreen(SDL_GetCurrentVideoDriver())) {
    std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError("cannot open a display: SDL found only its '" + driver + "' video driver");
  }
  Stage& stage = Runtime::instance().stage();
  int w = std::max(1, static_cast<int>(std::lround(stage.stageWidth * options.scale)));
  int h = std::max(1, static_cast<int>(std::lround(stage.stageHeight * options.scale)));
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError("cannot open a window: " + why);
  }
  sdlRenderer_ = createRenderer(window_);
  if (!sdlRenderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError("cannot create a renderer: " + why);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  trace(std::string("sdl: video driver ") + SDL_GetCurrentVideoDriver() + ", window " + sizeText(w, h) +
        ", renderer " + (info.name ? info.name : "?") +
        ((info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : " (software)"));
  Runtime::instance().setClock(std::make_unique<SteadyClock>());
}

SdlPlatform::~SdlPlatform() {
  if (captured_) SDL_CaptureMouse(SDL_FALSE);
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void SdlPlatform::run() {
  nextFrame_ = Runtime::instance().clock().now();
  while (!Runtime::instance().application().exitRequested()) {
    double wait = step();
    if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
  }
  trace("sdl: exit requested, closing the window");
}

double SdlPlatform::step() {
  pollEvents();
  Runtime& rt = Runtime::instance();
  double frameMs = 1000.0 / std::max(1.0, rt.frameRate());
  double now = rt.clock().now();
  if (now < nextFrame_) return nextFrame_ - now;
  rt.tick();
  nextFrame_ += frameMs;
  // After a stall (a breakpoint, a dragged window) go on from now instead of catching up.
  if (now - nextFrame_ > 4 * frameMs) nextFrame_ = now + frameMs;
  drawFrame();
  return 0;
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
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue([&app] { app.deactivate(); });
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        queue([&app] { app.backKey(); });
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; their synthesised mouse twins are ignored.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      captured_ = e.type == SDL_MOUSEBUTTONDOWN;
      SDL_CaptureMouse(captured_ ? SDL_TRUE : SDL_FALSE);
      pointer(captured_ ? Down : Up, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(Move, e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.type == SDL_FINGERDOWN && activeFinger_ < 0) activeFinger_ = e.tfinger.fingerId;
      if (e.tfinger.fingerId != activeFinger_) break;
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      int kind = e.type == SDL_FINGERDOWN ? Down : e.type == SDL_FINGERUP ? Up : Move;
      if (kind == Up) activeFinger_ = -1;
      pointer(kind, e.tfinger.x * w, e.tfinger.y * h);
      break;
    }
    default:
      break;
  }
}

void SdlPlatform::pointer(int kind, double windowX, double windowY) {
  Point p = windowBox().toStage({windowX, windowY});
  queue([kind, p] {
    Stage& stage = Runtime::instance().stage();
    if (kind == Down) stage.pointerDown(p.x, p.y);
    if (kind == Move) stage.pointerMove(p.x, p.y);
    if (kind == Up) stage.pointerUp(p.x, p.y);
  });
}

Letterbox SdlPlatform::windowBox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Stage& stage = Runtime::instance().stage();
  return Letterbox::fit(stage.stageWidth, stage.stageHeight, w, h);
}

void SdlPlatform::ensureCanvas(int width, int height, double scale) {
  canvasScale_ = scale;
  if (canvas_ && canvas_->width() == width && canvas_->height() == height) return;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (!texture_) throw std::runtime_error(std::string("sdl: cannot create the stage texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  canvas_ = std::make_unique<Canvas>(width, height);
  trace("sdl: drawing the stage at " + scaleText(scale) + "x (" + sizeText(width, height) + ")");
}

void SdlPlatform::drawFrame() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
  const Stage& stage = Runtime::instance().stage();
  Letterbox box = Letterbox::fit(stage.stageWidth, stage.stageHeight, outW, outH);
  if (box.scale <= 0) return;  // minimised
  double scale = std::min(box.scale, kMaxDrawScale);
  ensureCanvas(scaledSize(stage.stageWidth, scale), scaledSize(stage.stageHeight, scale), scale);
  renderer_.renderStage(stage, *canvas_, canvasScale_, kStageColour);
  SDL_UpdateTexture(texture_, nullptr, canvas_->data(), canvas_->width() * 4);
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderClear(sdlRenderer_);
  SDL_Rect dst{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
               static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
  SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(sdlRenderer_);
}

}  // namespace rt
