#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// A picture on its object, placed by its pivot (the centre unless told otherwise) on the
// object's position.
// `image` is a resource path under assets/images without extension ("6 Paint/truck3");
// `images` is the sprite's own named collection (a button switches between them by id).
class Sprite final : public Component {
  PLAT_COMPONENT(Sprite)
 public:
  std::string image;
  std::vector<std::string> images;
  Color color;
  // Size in world units at scale 1; the image is stretched to it (the draw size).
  Vec2 size{1, 1};
  int order = 0;  // sorting order: higher is drawn later
  bool flipX = false, flipY = false;
  int maskInteraction = 0;  // a MaskInteraction value
  // The point of the picture that sits on the object's position, from (0, 0) bottom-left to
  // (1, 1) top-right. A bar that grows to the right has its pivot at (0, 0.5).
  Vec2 pivot{0.5f, 0.5f};
  // The shared material the picture is drawn through (see Materials.h): its texture offset
  // slides the picture inside the sprite's rectangle. Empty: the image as it is.
  std::string material;

  // Id of `name` in `images`, or -1.
  int imageId(const std::string& name) const;
  // Shows image `id` of the collection; -1 changes nothing.
  void setImageById(int id);
  // The picture's rectangle in the object's space (flips mirror it about the pivot).
  Bounds localRect() const;
  // The axis-aligned world box of the transformed sprite; no depth (min.z == max.z).
  Bounds worldBounds() const;
};

}  // namespace plat
