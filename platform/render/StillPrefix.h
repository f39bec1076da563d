#pragma once
#include <cstddef>
#include <vector>

#include "platform/render/DrawCalls.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// Plays each frame's draw calls with the still part of the frame kept: the longest run of calls
// from the frame's clear that stood unchanged for a few frames is drawn once into a texture of
// the output's size, and each frame starts from a 1:1 copy of it (no blending, no scaling: the
// same pixels) before the calls after it are drawn as usual. When a call of that run changes
// (its texture, place, turn, tint, clip or order; or the output's size), the run is drawn again
// up to there. A run that fills less than half the output is not worth its copy and is not kept.
//
// Both give the same pixels as playing every call: the software renderer draws into a texture
// as it draws into its output, pixel for pixel. Other renderers (OpenGL) rasterise a texture
// upside down against their window, which puts edges that fall on pixel centres on the other
// side; there every frame is composed in a texture of its own and copied out 1:1, kept run or
// not, so that each frame is rasterised the same way. That texture keeps the last frame, so
// only the rectangles where calls changed since are copied back from the kept run, and the
// calls after the run are drawn again clipped to them.
//
// The software renderer's output (a window's surface, or a surface) keeps its pixels from one
// frame to the next, so there only the rectangles where calls changed are drawn again, and
// only they need presenting (changed()). Clipping a scaled or turned picture would change how
// that renderer samples it, so each rectangle first grows to take in the whole of every picture
// that meets it; it then comes back from the kept copy (or from the clear and fills cut to it)
// and every picture over it is drawn again whole, in order. When the rectangles would cover most
// of the output, the output changed size, or its pixels were lost (forgetOutput()), the frame is
// drawn whole. A frame where nothing changed at all is not drawn, and needs no presenting, on
// the other renderers too: their frame texture and the window they presented it to still hold
// it (a WebGL canvas shows its last picture until something is drawn on it again).
class StillPrefix {
 public:
  explicit StillPrefix(SDL_Renderer* target);
  ~StillPrefix();
  StillPrefix(const StillPrefix&) = delete;
  StillPrefix& operator=(const StillPrefix&) = delete;

  // Plays `calls` (the first clears the output) onto the output of w x h pixels, and takes
  // them as this frame's: `calls` comes back holding an earlier frame's, to be cleared.
  void draw(std::vector<DrawCall>& calls, int w, int h);
  // Off: every call is played every frame (benchmarks of the passes, tests against the kept run).
  void setEnabled(bool on) { enabled_ = on; }
  // How many calls the last frame took from the kept texture (0: none).
  size_t keptCalls() const { return kept_.size(); }
  // Where the last frame differs from the one before when only that was drawn again (the
  // output kept the one before; empty: nothing was drawn, as nothing changed); nullptr when the
  // whole output was drawn. The caller presents every frame as this says.
  const std::vector<PixelRect>* changed() const { return changedOnly_ ? &changed_ : nullptr; }
  // The output no longer holds the last frame (drawn over, lost with the window's surface): the
  // next frame is drawn whole.
  void forgetOutput() { outputHoldsLast_ = false; }

 private:
  static constexpr int kSettleFrames = 3;  // a call unchanged for this many frames is still

  bool makeTextures(bool still);
  void releaseTextures();
  bool worthKeeping(const std::vector<DrawCall>& calls, size_t count) const;
  PixelRect widened(const DrawCall& c) const;
  // Sets changed_ to what the calls that differ from the last frame's (after the first `same`)
  // touch, then and now; false when that is most of the output.
  bool findChanged(const std::vector<DrawCall>& calls, size_t same);
  bool mostlyUnchanged() const;
  // Grows changed_ until every picture from `from` on that meets a rectangle lies inside it;
  // false when they come to cover most of the output.
  bool growOverCalls(const std::vector<DrawCall>& calls, size_t from);
  void drawChangedClipped(const std::vector<DrawCall>& calls, size_t use);
  void drawChangedWhole(const std::vector<DrawCall>& calls, size_t use);

  SDL_Renderer* target_;
  bool enabled_ = true;
  bool targets_ = false;           // the renderer draws into textures
  bool composeInTexture_ = false;  // every frame goes through frame_ (see above)
  bool keepsOutput_ = false;       // the output keeps its pixels between frames (software)
  bool outputHoldsLast_ = false;   // and it holds the last frame's
  bool changedOnly_ = false;       // the last frame drew only changed_
  unsigned format_ = 0;            // the output's pixel format, for both textures
  SDL_Texture* still_ = nullptr;   // the kept run
  SDL_Texture* frame_ = nullptr;   // the frame, where it is composed in a texture
  int width_ = 0, height_ = 0;
  std::vector<DrawCall> kept_;      // the calls drawn into still_
  std::vector<DrawCall> last_;      // the last frame's calls
  std::vector<int> stillFor_;       // how many frames each call of the last frame's start has stood
  std::vector<PixelRect> changed_;  // what this frame takes back from the kept copy
};

}  // namespace plat
