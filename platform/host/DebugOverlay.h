#pragma once

namespace plat {

class Renderer;
class World;

// Draws the outlines of the enabled touch areas of active objects (green; trigger volumes
// orange) through the world view of the renderer's last frame, and the name of the object under
// the pointer beside it. Nothing is drawn when that frame had no world view.
void drawTouchAreas(Renderer& renderer, World& world);

}  // namespace plat
