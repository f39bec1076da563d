#pragma once
#include <optional>
#include <string_view>
#include <utility>

namespace plat {

// The size in pixels that SDL_image gives a drawing rasterised to fit a `box` x `box` square,
// worked out from the root element's width and height (plain numbers or px, as our art tools
// write them) instead of rasterising it; nullopt when those are not there.
std::optional<std::pair<int, int>> svgShape(std::string_view bytes, int box);

}  // namespace plat
