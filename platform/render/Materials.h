#pragma once
#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace plat {

// Shared materials by name: a sprite whose `material` names one draws its image through it.
// A material holds a main-texture offset in texture widths (x) and heights (y), both wrapping:
// the picture slides inside the sprite's rectangle and comes back in on the other side. An
// offset of (0.5, 0) shows the right half of the image on the left half of the sprite; y moves
// the picture down (a texture's v axis points up). One offset per name for every sprite that
// uses it; materials live as long as the World (scene loads keep them), like resources do.
class Materials : public Service {
 public:
  // The main-texture offset of `name`, as last set; (0, 0) for a material never set.
  Vec2 offset(const std::string& name) const;
  // Sets the main-texture offset of `name` for every sprite that uses it, at once.
  void setOffset(const std::string& name, Vec2 offset);
  // Every material whose offset was set, by name.
  const std::map<std::string, Vec2>& offsets() const { return offsets_; }

 private:
  std::map<std::string, Vec2> offsets_;
};

// The current World's materials.
Materials& materials();

}  // namespace plat
