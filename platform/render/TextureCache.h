#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/render/Images.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// Resource images as textures of one SDL renderer. A PNG is loaded once. An SVG is rasterised
// at the size it is drawn at, rounded up to a step of a 25 % ladder of sizes, so that a sprite
// that grows or shrinks is rasterised again only when it has changed by a quarter; each step
// stays cached while something draws at it.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* target);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // What get() gave, to take the same texture on a later frame without looking its image up:
  // good while the cache has let go of no raster since (again()).
  struct Ticket {
    SDL_Texture* texture = nullptr;
    long* lastUsed = nullptr;  // its raster's (nullptr: a PNG, kept for the cache's life)
    std::uint64_t epoch = 0;   // 0: no ticket
  };

  // A texture showing `path` for drawing at about w x h pixels, or nullptr when the image is
  // missing or cannot be read (each logged once by Images). With `ticket`, a texture also
  // sets it (and a nullptr clears it).
  SDL_Texture* get(Images& images, const std::string& path, float w, float h,
                   Ticket* ticket = nullptr);
  // The ticket's texture, drawn at this frame as get() marks it, while the cache has let go of
  // nothing since the ticket was given: then it is what get() gives for the same image in the
  // same Images at the same size. nullptr otherwise (ask get() again). Never reads a texture
  // or raster that was let go.
  SDL_Texture* again(const Ticket& t) {
    if (t.epoch != epoch_) return nullptr;
    if (t.lastUsed) *t.lastUsed = frame_;
    return t.texture;
  }
  // Whether `t` is one of the textures the cache holds now (not one it let go).
  bool holds(const SDL_Texture* t) const;
  // A soft white round dot: particles without an image.
  SDL_Texture* dot();
  // Ends a frame: rasters nothing drew at for a while are let go.
  void endFrame();

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  struct Picture {
    bool broken = false;
    bool svg = false;
    int width = 0, height = 0;     // PNG: its size; SVG: a reference size of its shape
    SDL_Texture* fixed = nullptr;  // the PNG
    std::map<int, Raster> steps;   // SVG rasters by ladder step
  };
  bool open(Picture& p, Images& images, const std::string& path, const Images::Source& src);
  // An SVG rasterised to fit w x h, or (w = 0) a PNG at its own size.
  static SDL_Surface* load(const std::string& bytes, int w, int h);
  // A raster was let go, or a picture found broken: every ticket given so far is spent.
  void spendTickets();

  SDL_Renderer* target_;
  SDL_Texture* dot_ = nullptr;
  std::unordered_map<std::string, Picture> pictures_;  // never erased: `last_` stays valid
  std::string lastPath_;
  Picture* last_ = nullptr;             // the picture of `lastPath_`
  const Images* lastImages_ = nullptr;  // where `lastPath_` was found
  long frame_ = 0;
  long oldestUse_ = 0;   // no raster was last drawn at before this frame
  std::uint64_t epoch_;  // the tickets' now: unique among every cache's (spendTickets())
};

}  // namespace plat
