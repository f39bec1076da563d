#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

class Renderer;
class World;

// An RGBA picture in memory, rows from the top, 4 bytes per pixel.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The pixel at (x, y) with channels from 0 to 1; black and transparent outside.
  Color at(int x, int y) const;
};

// Saves as PNG; false when it cannot, with why in `why` ("No space left on device"). The
// picture is encoded first and written with every write checked, so a full disk is a failure.
bool savePng(const Picture& picture, const std::string& path, std::string* why = nullptr);
// Reads a PNG; an empty picture (0 x 0) when it cannot.
Picture loadPng(const std::string& path);

// A software drawing target of a fixed size: frames drawn without a display (the headless
// host's screenshots, tests, benchmarks). Needs no video or audio subsystem.
class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // False when the target could not be made (out of memory, a zero size).
  bool ok() const;
  int width() const { return width_; }
  int height() const { return height_; }
  // Draws the world's current frame.
  void draw(World& world);
  // The pixels drawn so far.
  Picture read() const;
  Renderer& renderer();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_, height_;
};

}  // namespace plat
