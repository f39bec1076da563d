/*
 * Plays recorded draw calls through SDL, and tells how a copy would come out: turned or plain, and
 * on which whole pixels. playCalls keeps the order of the range, since later calls draw over
 * earlier ones, and carries the clip along in the caller's variable.
 */
#include "platform/render/DrawCalls.h"

#include <SDL.h>

#include <cmath>

namespace plat {

bool drawnTurned(const DrawCall& c) {
  // 720 / 360 is 2, which the cut to int leaves equal, so not turned; 450 / 360 is 1.25 against 1,
  // so turned.
  return c.kind == DrawCall::Copy &&
         (c.flip != SDL_FLIP_NONE || static_cast<int>(c.angle / 360) != c.angle / 360);
}

bool softwarePixels(const DrawCall& c, int out[4]) {
  for (int i = 0; i < 4; ++i) {
    // Negated so that NaN fails too; on false, `out` may be partly filled.
    if (!(std::fabs(c.dst[i]) < 1e9f)) return false;
    out[i] = static_cast<int>(c.dst[i]);
  }
  return true;
}

void playCalls(SDL_Renderer* target, const DrawCall* begin, const DrawCall* end, PixelRect& clip) {
  for (const DrawCall* c = begin; c != end; ++c) {
    if (c->clip != clip) {
      clip = c->clip;
      SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
      SDL_RenderSetClipRect(target, &r);
    }
    switch (c->kind) {
      case DrawCall::Clear:
        SDL_SetRenderDrawColor(target, c->r, c->g, c->b, c->a);
        SDL_RenderClear(target);
        break;
      case DrawCall::Fill: {
        SDL_SetRenderDrawColor(target, c->r, c->g, c->b, c->a);
        SDL_Rect r{static_cast<int>(c->dst[0]), static_cast<int>(c->dst[1]),
                   static_cast<int>(c->dst[2]), static_cast<int>(c->dst[3])};
        SDL_RenderFillRect(target, &r);
        break;
      }
      case DrawCall::Copy: {
        // The mods stay on the texture, so every copy sets them; otherwise it would take on the
        // tint of the copy before.
        SDL_SetTextureColorMod(c->texture, c->r, c->g, c->b);
        SDL_SetTextureAlphaMod(c->texture, c->a);
        SDL_Rect src{c->src[0], c->src[1], c->src[2], c->src[3]};
        const SDL_Rect* part = c->hasSrc ? &src : nullptr;
        SDL_FRect dst{c->dst[0], c->dst[1], c->dst[2], c->dst[3]};
        if (c->angle == 0 && c->flip == SDL_FLIP_NONE) {
          SDL_RenderCopyF(target, c->texture, part, &dst);
        } else {
          SDL_FPoint pivot{c->pivot[0], c->pivot[1]};
          SDL_RenderCopyExF(target, c->texture, part, &dst, c->angle, &pivot,
                            static_cast<SDL_RendererFlip>(c->flip));
        }
        break;
      }
    }
  }
}

}  // namespace plat
