#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// A line (or lines, split at '\n') of text on its object, in DejaVu Sans. The object's position
// is the anchor: `alignment` "left" starts the text there, "center" centres it, "right" ends
// it there; vertically the text is centred on it. `size` is the font size in world units (in
// reference pixels under a Canvas), multiplied by the object's scale.
class TextLabel final : public Component {
  PLAT_COMPONENT(TextLabel)
 public:
  std::string text;
  float size = 0.5f;
  Color color{1, 1, 1, 1};
  std::string alignment = "center";  // "left", "center" or "right"
  bool bold = false;
  int order = 0;  // sorting order, shared with sprites and particles
};

// The font file under assets/fonts that draws bold or regular labels.
inline const char* fontFile(bool bold) {
  return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

}  // namespace plat
