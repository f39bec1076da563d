#pragma once

struct SDL_Renderer;

namespace plat {

class TextCache;
class World;
struct View;

// Draws the outlines of the enabled touch areas of active objects (green; trigger volumes
// orange) through the world view, and the name of the object under the pointer beside it.
void drawTouchAreas(SDL_Renderer* target, TextCache& texts, World& world, const View& view);

}  // namespace plat
