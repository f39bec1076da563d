#include "platform/render/SvgShape.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Digits with an optional fraction ("290", "12.5"), as a number greater than 0.
std::optional<float> number(std::string_view text) {
  double v = 0, unit = 1;
  bool fraction = false, digits = false;
  for (char c : text) {
    if (c == '.' && !fraction) {
      fraction = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (fraction) unit /= 10;
      v = v * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (!digits || v <= 0) return std::nullopt;
  return static_cast<float>(v * unit);
}

// The number of the attribute `name` inside `tag`, with no unit or "px".
std::optional<float> attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: after a space, then `="`.
    if (at == 0 || tag[at - 1] != ' ') continue;
    size_t value = at + name.size();
    if (tag.substr(value, 2) != "=\"") continue;
    value += 2;
    const size_t end = tag.find('"', value);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view text = tag.substr(value, end - value);
    if (text.ends_with("px")) text.remove_suffix(2);
    return number(text);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> svgShape(std::string_view bytes, int box) {
  const size_t start = bytes.find("<svg ");
  if (start == std::string_view::npos || box <= 0) return std::nullopt;
  const size_t end = bytes.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = bytes.substr(start, end - start);
  const auto w = attribute(tag, "width"), h = attribute(tag, "height");
  if (!w || !h) return std::nullopt;
  // SDL_image: the scale that fits the box, then the drawing's size times it, rounded up.
  const float scale = std::min(static_cast<float>(box) / *w, static_cast<float>(box) / *h);
  return std::pair{static_cast<int>(std::ceil(*w * scale)),
                   static_cast<int>(std::ceil(*h * scale))};
}

}  // namespace plat
