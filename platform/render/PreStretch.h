#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawCalls.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// SDL's software renderer copies a scaled picture (linear sampling, unturned, unflipped) by
// stretching it into a temporary surface and blending that onto the output, on every call.
// Where the copy is not clipped, or where it reaches past the output's edge (there SDL itself
// stretches it whole first), that gives the pixels of "stretch the part once to the drawn size,
// then copy it 1:1 with the picture's blend and tint". This keeps such stretches between frames
// and turns the copies into 1:1 copies of them, which cost a blend alone and can be cut to any
// rectangle without changing a pixel. Other renderers are left alone.
//
// A stretch is made when two frames in a row ask for it, kept while frames draw it and let go a
// few frames after the last; all of them
// together stay within a few outputs' worth of pixels (past that, copies are drawn as before).
// A picture that is let go and made again may come back at the same address: each picture a
// stretch was made from is marked, and a picture without the mark has its old stretches dropped.
class PreStretch {
 public:
  explicit PreStretch(SDL_Renderer* target);
  ~PreStretch();
  PreStretch(const PreStretch&) = delete;
  PreStretch& operator=(const PreStretch&) = delete;

  // Turns the copies among `calls` that SDL stretches through a temporary surface into 1:1
  // copies of kept stretches, where that draws the same pixels on an output of w x h. Call it
  // with the default target current (the output); it stays current.
  void apply(std::vector<DrawCall>& calls, int w, int h);
  // Ends a frame: stretches no frame drew for a while are let go.
  void endFrame();
  // How many stretches are kept, and their pixels.
  size_t count() const;
  long pixels() const { return pixels_; }

 private:
  static constexpr long kIdleFrames = 8;  // a stretch not drawn for this many frames goes

  // What a stretch is made of: the part of the picture (inside it), the size it is stretched
  // to, and the pixel format it is kept in.
  struct Shape {
    int src[4];
    int w, h;
    unsigned format;
    bool operator==(const Shape&) const = default;
  };
  struct Stretch {
    Shape shape;
    SDL_Texture* texture;  // nullptr: asked for once, not made yet
    long lastUsed;         // the last frame that asked for it
  };
  // `at`: the copy's whole pixels on the output (x, y, w, h), as SDL draws it.
  bool stretchable(const DrawCall& c, int w, int h, Shape& shape, int* at) const;
  SDL_Texture* find(SDL_Texture* source, const Shape& shape);
  SDL_Texture* make(SDL_Texture* source, const Shape& shape);
  void release(const Stretch& s);
  void drop(std::vector<Stretch>& stretches);

  SDL_Renderer* target_;
  bool on_ = false;  // SDL's software renderer
  long frame_ = 0;
  long pixels_ = 0, budget_ = 0;
  std::unordered_map<SDL_Texture*, std::vector<Stretch>> bySource_;
  std::vector<Stretch> stale_;  // of pictures let go, dropped at the frame's end
};

}  // namespace plat
