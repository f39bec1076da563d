#include "platform/host/SdlHostRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <SDL_opengl.h>
#endif

namespace plat {

namespace {

std::string nameOf(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  return sdl && SDL_GetRendererInfo(sdl, &info) == 0 ? info.name : "";
}

#ifndef __EMSCRIPTEN__

// What draws an OpenGL renderer's pixels (GL_RENDERER), or "" for another renderer. SDL's
// OpenGL renderers leave their context current.
std::string glRenderer(SDL_Renderer* sdl) {
  if (nameOf(sdl).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool isSoftwareRasteriser(std::string gl) {
  std::transform(gl.begin(), gl.end(), gl.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader", "swrast"})
    if (gl.find(name) != std::string::npos) return true;
  return false;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0)
      return SDL_CreateRenderer(window, i, 0);
  }
  return nullptr;
}

#endif

SDL_Renderer* firstRenderer(SDL_Window* window, bool vsync) {
  Uint32 paced = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | paced);
  if (!sdl && paced) sdl = SDL_CreateRenderer(window, -1, paced);
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, 0);
  return sdl;
}

// Whether the presents of `sdl` wait for the display: not the software renderer's.
bool waitsForDisplay(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  return sdl && SDL_GetRendererInfo(sdl, &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::strcmp(info.name, "software") != 0;
}

WindowRenderer choose(SDL_Window* window, bool vsync) {
#ifdef __EMSCRIPTEN__
  SDL_Renderer* sdl = firstRenderer(window, vsync);
  return {sdl, false, "window renderer: " + nameOf(sdl)};
#else
  // The window's surface, which SDL's software renderer draws on, is the window's own pixels
  // (not a texture of another renderer that takes the whole surface each time): a frame can
  // present only the rectangles it changed.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && SDL_strcasecmp(asked, "software") == 0) {
    SDL_Renderer* sdl = softwareRenderer(window);
    return {sdl, false, "window renderer: software (asked for)"};
  }
  SDL_Renderer* sdl = firstRenderer(window, vsync);
  std::string gl = glRenderer(sdl);
  if (asked || gl.empty() || !isSoftwareRasteriser(gl))
    return {sdl, false, "window renderer: " + nameOf(sdl) + (gl.empty() ? "" : " (" + gl + ")")};
  std::string was = nameOf(sdl);
  SDL_DestroyRenderer(sdl);
  sdl = softwareRenderer(window);
  if (!sdl) {
    sdl = firstRenderer(window, vsync);
    return {sdl, false, "window renderer: " + nameOf(sdl) + " (" + gl + "; no software renderer)"};
  }
  return {sdl, false,
          "window renderer: software (" + was + " is only " + gl + ", a software rasteriser)"};
#endif
}

}  // namespace

WindowRenderer openWindowRenderer(SDL_Window* window, bool vsync) {
  WindowRenderer chosen = choose(window, vsync);
  chosen.vsync = waitsForDisplay(chosen.sdl);
  return chosen;
}

void presentFrame(SDL_Renderer* sdl, const std::vector<PixelRect>* changed) {
  SDL_Window* window = changed ? SDL_RenderGetWindow(sdl) : nullptr;
  if (!window) {
    SDL_RenderPresent(sdl);
    return;
  }
  // Nothing changed: nothing was drawn, and what SDL queued meanwhile (the clip set again) waits
  // for the next frame that draws, so such a frame makes no GL call at all.
  if (changed->empty()) return;
  SDL_RenderFlush(sdl);
  std::vector<SDL_Rect> rects;
  rects.reserve(changed->size());
  for (const PixelRect& r : *changed) rects.push_back({r.x, r.y, r.w, r.h});
  SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace plat
