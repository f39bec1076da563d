/*
 * Renders a world into memory and moves pictures between memory and PNG files. Offscreen stacks an
 * SDL surface, a software renderer on it and a Renderer on that; a failed step leaves the later
 * ones null, which ok() reports. draw() fills the surface and read() copies it into a Picture,
 * which savePng() encodes to a string before anything goes to disk.
 */
#include "platform/render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/FileWrite.h"
#include "platform/render/Renderer.h"

namespace plat {

Color Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // For width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36; the cast keeps the product out
  // of int range limits.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {
// An SDL stream that only collects what is written to it into a text.
size_t appendToText(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not bytes.
  return count;
}

// The stream keeps a pointer to `out`, which must outlive it. It is write-only and cannot seek.
SDL_RWops* textStream(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = appendToText;
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  rw->hidden.unknown.data1 = &out;
  return rw;
}
}  // namespace

bool savePng(const Picture& picture, const std::string& path, std::string* why) {
  std::string failed = "no picture";
  std::string png;
  if (picture.width > 0 && picture.height > 0) {
    // The surface borrows the pixels without copying, so `rgba` must hold width * height * 4 bytes
    // until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()),
                                                        picture.width, picture.height, 32,
                                                        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* out = s ? textStream(png) : nullptr;
    // The last argument makes SDL_image close the stream, which frees it through the close
    // callback. An empty text stands for success here.
    failed = out && IMG_SavePNG_RW(s, out, 1) == 0 ? writeFile(path, png) : SDL_GetError();
    SDL_FreeSurface(s);
  }
  if (why) *why = failed;
  return failed.empty();
}

Picture loadPng(const std::string& path) {
  Picture out;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // Copied row by row because a surface's pitch can be larger than width * 4, while Picture rows
  // are packed.
  for (int y = 0; y < out.height; ++y)
    SDL_memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
               static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, out.width * 4);
  SDL_FreeSurface(rgba);
  return out;
}

struct Offscreen::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  ~Impl() {
    // Torn down in reverse order of creation: the Renderer uses the SDL renderer, which in turn
    // draws into the surface.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};

Offscreen::Offscreen(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  if (width <= 0 || height <= 0) return;
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl_->surface) impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface);
  if (impl_->sdl) impl_->renderer = std::make_unique<Renderer>(impl_->sdl);
}

// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
Offscreen::~Offscreen() = default;

bool Offscreen::ok() const {
  return impl_->renderer != nullptr;
}

// Call only when ok() is true; otherwise there is no Renderer to refer to.
Renderer& Offscreen::renderer() {
  return *impl_->renderer;
}

void Offscreen::draw(World& world) {
  if (ok()) impl_->renderer->draw(world);
}

Picture Offscreen::read() const {
  Picture out;
  if (!ok()) return out;
  out.width = width_;
  out.height = height_;
  out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  // SDL converts from the surface's ARGB8888 to the R, G, B, A byte order that Picture::at()
  // reads.
  SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4);
  return out;
}

}  // namespace plat
