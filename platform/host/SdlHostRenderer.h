#pragma once
#include <string>
#include <vector>

#include "platform/render/MaskRegion.h"

struct SDL_Renderer;
struct SDL_Window;

namespace plat {

// A window's renderer, whether its presents wait for the display, and a line for the log
// saying which it is and why.
struct WindowRenderer {
  SDL_Renderer* sdl = nullptr;
  bool vsync = false;
  std::string choice;
};

// Makes the renderer of `window`: SDL's first accelerated one (with vsync when asked), or SDL's
// software renderer where that is OpenGL drawn by a software rasteriser (Mesa's llvmpipe or
// softpipe, SwiftShader, ...): on the CPU, SDL's own drawing is exact and cheaper, and the
// window's surface keeps its pixels, so a frame presents only what changed. SDL_RENDER_DRIVER
// chooses another. The software renderer has no vsync (SDL's made-up one waits in a whole
// present, which presentFrame mostly does without): its frames must be paced by the caller. In the
// browser this is SDL's first renderer, as asked, unchanged.
WindowRenderer openWindowRenderer(SDL_Window* window, bool vsync);

// Presents the frame drawn on `sdl`: only `changed` (SDL's software renderer on a window's
// surface, which keeps the rest), nothing when it is empty (nothing was drawn; nothing is sent
// to the GPU either), or the whole frame when `changed` is nullptr.
void presentFrame(SDL_Renderer* sdl, const std::vector<PixelRect>* changed);

}  // namespace plat
