#pragma once
#include <string>

// Each outline of the chassis station has a guide drawn under it ("<outline>_guide"): the
// part's silhouette, bright with a dark edge, shown while its part is in turn so a child sees
// where the part goes, and faded away once the part is placed.
namespace chassis {

// Shows the guide of `outline` at once.
void showGuide(const std::string& outline);
// Hides it at once, or over `seconds`.
void hideGuide(const std::string& outline, float seconds = 0);

}  // namespace chassis
