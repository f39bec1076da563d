/*
 * Draws a debugging layer over a frame that is already rendered: first the outlines of the box
 * volumes, then a label naming the object that a ray through the pointer hits. The outlines go
 * through the renderer's world view and are clipped to it. The label is placed in output pixels
 * once the clip is lifted, so it may lie outside the view.
 */
#include "platform/host/DebugOverlay.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/Raycast.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/View.h"
#include "platform/view/Camera.h"

namespace plat {

void drawTouchAreas(Renderer& renderer, World& world) {
  if (!renderer.worldView()) return;
  const View& view = *renderer.worldView();
  SDL_Renderer* target = renderer.target();
  TextCache& texts = renderer.texts();
  SDL_Rect clip{view.bounds.x, view.bounds.y, view.bounds.w, view.bounds.h};
  SDL_RenderSetClipRect(target, &clip);
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
  for (auto& owned : world.objects()) {
    const Object& o = *owned;
    if (o.destroyed() || !o.activeInHierarchy()) continue;
    for (const BoxVolume* volume : o.getAll<BoxVolume>()) {
      if (!volume->enabled()) continue;
      // The box's face towards the camera, in the object's space, then on the screen.
      float hx = volume->size.x / 2, hy = volume->size.y / 2;
      Vec3 c = volume->center;
      const Vec3 local[4] = {{c.x - hx, c.y - hy, c.z},
                             {c.x + hx, c.y - hy, c.z},
                             {c.x + hx, c.y + hy, c.z},
                             {c.x - hx, c.y + hy, c.z}};
      SDL_FPoint line[5];
      for (int i = 0; i < 4; ++i) {
        Vec2 p = view.toScreen(o.transformPoint(local[i]));
        line[i] = {p.x, p.y};
      }
      // Four corners need a fifth point, a repeat of the first, for the polyline to close.
      line[4] = line[0];
      if (volume->isTrigger)
        SDL_SetRenderDrawColor(target, 255, 150, 0, 255);
      else
        SDL_SetRenderDrawColor(target, 40, 230, 60, 255);
      SDL_RenderDrawLinesF(target, line, 5);
      // A second line one pixel off keeps the outline visible on dense screens.
      for (auto& p : line) p = {p.x + 1, p.y + 1};
      SDL_RenderDrawLinesF(target, line, 5);
    }
  }
  // The clip is state of the SDL renderer and outlasts this function, so it is lifted before the
  // label and whatever is drawn later.
  SDL_RenderSetClipRect(target, nullptr);
  Object* camObject = world.find("Main Camera");
  Camera* camera = camObject ? camObject->get<Camera>() : nullptr;
  Input& input = world.service<Input>();
  // Without a main camera the hit stays empty: the outlines are drawn and the label is left out.
  auto hit = camera ? raycast(*camera, input.pointerPosition()) : std::nullopt;
  if (!hit || !hit->volume) return;
  // The text grows with the view but not below 14: a view 960 high gives 24, one 400 high gives 14
  // instead of 10.
  int pixels = std::max(14, view.bounds.h / 40);
  const TextCache::Text* text = texts.get(hit->volume->object().name, pixels, true);
  if (!text) return;
  // Below and right of the pointer, kept on the screen.
  int screenW = 0, screenH = 0;
  SDL_GetRendererOutputSize(target, &screenW, &screenH);
  Vec2 at = input.pointerPosition();
  float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
  // On an output 960 wide, a label 100 wide starts at 856 at most, so a pointer at 900 gets it
  // there and not at 916.
  SDL_FRect dst{std::min(at.x + 16, static_cast<float>(screenW) - w - 4),
                std::min(at.y + 16, static_cast<float>(screenH) - h - 2), w, h};
  SDL_FRect back{dst.x - 4, dst.y - 2, dst.w + 8, dst.h + 4};
  SDL_SetRenderDrawColor(target, 0, 0, 0, 170);
  SDL_RenderFillRectF(target, &back);
  // Colour and alpha modulation stay set on a texture, and this one comes from a cache, so both
  // are put back to neutral before the copy.
  SDL_SetTextureColorMod(text->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(text->texture, 255);
  SDL_RenderCopyF(target, text->texture, nullptr, &dst);
}

}  // namespace plat
