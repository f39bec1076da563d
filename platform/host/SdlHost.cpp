#include "platform/host/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/World.h"
#include "platform/host/DebugOverlay.h"
#include "platform/host/Focus.h"
#include "platform/host/Options.h"
#include "platform/host/SdlHostRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/view/Screen.h"

namespace plat {

namespace {

constexpr float kMaxFrame = 0.1f;            // a longer frame (a stall, a drag of the window)
constexpr double kFallbackFrame = 1.0 / 60;  // pacing when the renderer has no vsync

// The default window: 1200 x 800 where it fits, else 3:2 in 80 % of the usable display.
void defaultWindowSize(int& w, int& h) {
  w = 1200;
  h = 800;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  if (w <= usable.w * 9 / 10 && h <= usable.h * 9 / 10) return;
  h = usable.h * 8 / 10;
  w = h * 3 / 2;
  if (w > usable.w * 8 / 10) {
    w = usable.w * 8 / 10;
    h = w * 2 / 3;
  }
}

std::string timestampedName() {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return std::string("trukko-") + stamp + ".png";
}

}  // namespace

struct SdlHost::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  bool videoReady = false;
  bool vsync = false;
  bool presentWaited = false;  // the last frame's present waited for the display
  bool overlay = false;
  bool cursorShown = true;
  bool shotAsked = false;
  Uint64 last = 0;
  float pixelsPerPoint = 1;  // drawable pixels per window coordinate
  bool focused = true, minimized = false;

  // The game pauses while the window has no focus or is minimised.
  void followFocus(World& world, Uint8 event) {
    if (event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
    if (event == SDL_WINDOWEVENT_MINIMIZED) minimized = true;
    if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) minimized = false;
    Focus& focus = world.service<Focus>();
    if (!focused || minimized)
      focus.lose();
    else
      focus.regain();
  }

  ~Impl() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

#ifdef __EMSCRIPTEN__
  // The page's WebGL context was lost and given back (platform/host/RunLoop.cpp): what was made
  // on it is gone, SDL's own shaders too, so the renderer is made anew and the next frame is
  // drawn whole. Letting go of a context drops the page's handlers on its canvas, SDL's
  // touches and mouse among them: those are kept.
  void reopenRenderer(World& world) {
    renderer.reset();
    EM_ASM({
      Module.trukkoKeepHandlers = JSEvents.removeAllHandlersOnTarget;
      JSEvents.removeAllHandlersOnTarget = function(){};
    });
    SDL_DestroyRenderer(sdl);
    EM_ASM({ JSEvents.removeAllHandlersOnTarget = Module.trukkoKeepHandlers; });
    sdl = openWindowRenderer(window, true).sdl;
    if (!sdl) {
      world.log.warn(std::string("no renderer after the WebGL context came back: ") +
                     SDL_GetError());
      return;
    }
    renderer = std::make_unique<Renderer>(sdl);
    updateScreen(world);
    world.log.write("WebGL context restored: the renderer is made anew");
  }
#endif

  // The Screen is the drawable area, which on a high-DPI display has more pixels than the
  // window has coordinates.
  void updateScreen(World& world) {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdl, &dw, &dh);
    SDL_GetWindowSize(window, &ww, &wh);
    pixelsPerPoint = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
    Screen& screen = world.service<Screen>();
    screen.width = std::max(1, dw);
    screen.height = std::max(1, dh);
  }

  // F11. On X11 the window is made borderless and as big as its display (and back): a
  // session without a window manager ignores a full-screen request while SDL takes the
  // window for display-sized, which drew the picture larger than the window. Elsewhere
  // SDL's desktop full screen.
  bool emulatedFull = false;
  SDL_Rect windowed{};  // where the window was before it filled the display
  void toggleFullscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") {
      bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_Rect display;
    if (!emulatedFull) {
      if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
      SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
      SDL_GetWindowSize(window, &windowed.w, &windowed.h);
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
    } else {
      SDL_SetWindowBordered(window, SDL_TRUE);
      SDL_SetWindowSize(window, windowed.w, windowed.h);
      SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
    emulatedFull = !emulatedFull;
  }

  // Keeps the Screen at the drawable's real size, whatever event did or did not say so.
  void followDrawable(World& world) {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(sdl, &dw, &dh);
    const Screen& screen = world.service<Screen>();
    if (dw != screen.width || dh != screen.height) updateScreen(world);
  }

  Vec2 toPixels(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint};
  }

  Vec2 fingerToPixels(World& world, float x, float y) const {
    Screen& screen = world.service<Screen>();
    return {x * static_cast<float>(screen.width), y * static_cast<float>(screen.height)};
  }

  // Every finger is a touch; the input model decides which one is the pointer (Input.h).
  void finger(World& world, const SDL_TouchFingerEvent& f) {
    Input& input = world.service<Input>();
    int id = static_cast<int>(f.fingerId);
    Vec2 at = fingerToPixels(world, f.x, f.y);
    if (f.type == SDL_FINGERDOWN) {
      input.touchBegan(id, at);
    } else {
      input.touchMoved(id, at);  // a finger lifts where it is
      if (f.type == SDL_FINGERUP) input.touchEnded(id);
    }
  }

  void key(World& world, const SDL_KeyboardEvent& k) {
    if (k.repeat) return;
    switch (k.keysym.sym) {
      case SDLK_ESCAPE:
      case SDLK_AC_BACK:
        world.service<Input>().backKey();
        break;
      case SDLK_F11:
        toggleFullscreen();
        updateScreen(world);
        break;
      case SDLK_F12:
        shotAsked = true;
        break;
      case SDLK_F3:
        overlay = !overlay;
        break;
      default:
        break;
    }
  }

  bool save(World& world, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    Picture p;
    p.width = w;
    p.height = h;
    p.rgba.resize(static_cast<size_t>(w) * h * 4);
    std::string why = "the frame cannot be read";
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), w * 4) != 0 ||
        !savePng(p, path, &why)) {
      world.log.warn("screenshot failed: cannot write " + path + " (" + why + ")");
      return false;
    }
    return true;
  }
};

SdlHost::SdlHost() : impl_(std::make_unique<Impl>()) {}
SdlHost::~SdlHost() = default;

std::string SdlHost::open(World& world, const Options& options) {
  Impl& d = *impl_;
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  d.videoReady = true;
  // Without a display SDL falls back to drivers that show nothing; a window there is no
  // window at all, unless someone asked for that driver by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
    return "only SDL's " + driver + " video driver is available";
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) defaultWindowSize(w, h);
  d.window = SDL_CreateWindow("Trukko", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!d.window) return SDL_GetError();
  WindowRenderer chosen = openWindowRenderer(d.window, true);
  d.sdl = chosen.sdl;
  if (!d.sdl) return SDL_GetError();
  world.log.write(chosen.choice);
  d.vsync = d.presentWaited = chosen.vsync;
  d.renderer = std::make_unique<Renderer>(d.sdl);
  d.updateScreen(world);
  d.last = SDL_GetPerformanceCounter();
  return "";
}

void SdlHost::pollEvents(World& world) {
  Impl& d = *impl_;
  Input& input = world.service<Input>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        world.requestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
          d.updateScreen(world);
        // The window's pixels may be gone (shown again, uncovered, or a new surface with a new
        // size): the next frame is drawn and presented whole.
        if (e.window.event != SDL_WINDOWEVENT_MOVED && e.window.event != SDL_WINDOWEVENT_ENTER &&
            e.window.event != SDL_WINDOWEVENT_LEAVE && d.renderer)
          d.renderer->redrawWhole();
        d.followFocus(world, e.window.event);
        break;
      case SDL_RENDER_DEVICE_RESET:
#ifdef __EMSCRIPTEN__
        d.reopenRenderer(world);
        break;
#endif
      case SDL_RENDER_TARGETS_RESET:
        // The textures are gone with the device: start the caches afresh.
        d.renderer = std::make_unique<Renderer>(d.sdl);
        break;
      // The mouse that SDL makes up from a touch is left out: the fingers drive the pointer.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.pointerDown(d.toPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.pointerMove(d.toPixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.pointerUp();
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        d.finger(world, e.tfinger);
        break;
      case SDL_KEYDOWN:
        d.key(world, e.key);
        break;
      default:
        break;
    }
  }
}

void SdlHost::nextFrameTime(float& dt, float& realDt) {
  Impl& d = *impl_;
  // Paused, the frames run nothing: wait for the window's events instead of spinning (a
  // minimised window's vsync does not wait).
  if (!d.focused || d.minimized) SDL_WaitEventTimeout(nullptr, 100);
  double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - d.last) / freq;
  // In the browser the page's animation frames pace the loop, and a delay would only spin.
  bool paced = d.presentWaited;
#ifdef __EMSCRIPTEN__
  paced = true;
#endif
  if (!paced && seconds < kFallbackFrame) {
    SDL_Delay(static_cast<Uint32>((kFallbackFrame - seconds) * 1000));
    now = SDL_GetPerformanceCounter();
    seconds = static_cast<double>(now - d.last) / freq;
  }
  d.last = now;
  realDt = static_cast<float>(seconds);
  dt = std::min(realDt, kMaxFrame);
}

void SdlHost::draw(World& world) {
  Impl& d = *impl_;
  if (!d.renderer) return;  // none could be made again (reopenRenderer)
  d.followDrawable(world);
  // The touch areas and the screenshot need this frame drawn whole (a frame with nothing
  // changed is not drawn at all).
  if (d.overlay || d.shotAsked) d.renderer->redrawWhole();
  d.renderer->draw(world);
  if (d.overlay) drawTouchAreas(*d.renderer, world);
  if (d.shotAsked) {
    d.shotAsked = false;
    // Beside the stored preferences: the user's data folder (or --data-dir).
    std::filesystem::path dir = std::filesystem::path(world.prefs.path()).parent_path();
    std::string file = (dir / timestampedName()).string();
    if (d.save(world, file)) world.log.write("screenshot saved: " + file);
  }
  bool cursor = world.service<Input>().cursorVisible;
  if (cursor != d.cursorShown) {
    SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
    d.cursorShown = cursor;
  }
  // The touch areas are drawn over the frame: that frame is presented whole, and the next
  // drawn whole.
  if (d.overlay) d.renderer->redrawWhole();
  const std::vector<PixelRect>* changed = d.overlay ? nullptr : d.renderer->changedRects();
  presentFrame(d.sdl, changed);
  d.presentWaited = d.vsync && !changed;
}

Renderer& SdlHost::renderer() {
  return *impl_->renderer;
}

bool SdlHost::screenshot(World& world, const std::string& path) {
  // Drawn whole to be read back; not presented, so the next frame is drawn whole again.
  impl_->renderer->redrawWhole();
  impl_->renderer->draw(world);
  impl_->renderer->redrawWhole();
  return impl_->save(world, path);
}

}  // namespace plat
