/* Composes a preview picture from SVG sprites through SDL_image (the nanosvg rasteriser the
 * game uses), so the chassis station's layout can be looked at as the game will draw it.
 *
 * Reads commands from stdin, one per line:
 *   canvas W H R G B          start a W x H picture filled with the colour (0..255)
 *   img PATH X Y W H A FLIP   draw PATH rasterised at W x H px with its top-left corner at X, Y,
 *                             opacity A (0..1), mirrored left-right when FLIP is 1
 *   rect X Y W H R G B A T    outline of a box, T px thick (a filled box when T is 0)
 *   save FILE                 write the picture as PNG
 * Build: gcc truckside_render.c -o truckside_render $(sdl2-config --cflags --libs) -lSDL2_image
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static SDL_Surface* canvas = NULL;

static void flipSurface(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    Uint32* row = (Uint32*)((Uint8*)s->pixels + y * s->pitch);
    for (int a = 0, b = s->w - 1; a < b; ++a, --b) {
      Uint32 t = row[a];
      row[a] = row[b];
      row[b] = t;
    }
  }
  SDL_UnlockSurface(s);
}

static int drawImage(const char* path, int x, int y, int w, int h, float alpha, int flip) {
  if (w <= 0 || h <= 0 || alpha <= 0) return 0;
  SDL_RWops* src = SDL_RWFromFile(path, "rb");
  if (!src) {
    fprintf(stderr, "%s: cannot open\n", path);
    return 1;
  }
  SDL_Surface* img = IMG_LoadSizedSVG_RW(src, w, h);
  SDL_RWclose(src);
  if (!img) {
    fprintf(stderr, "%s: %s\n", path, IMG_GetError());
    return 1;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(img);
  if (flip) flipSurface(rgba);
  SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(rgba, (Uint8)(alpha > 1 ? 255 : alpha * 255 + 0.5f));
  SDL_Rect dst = {x, y, w, h};
  SDL_BlitScaled(rgba, NULL, canvas, &dst);
  SDL_FreeSurface(rgba);
  return 0;
}

static void fillBox(int x, int y, int w, int h, Uint32 c, Uint8 a) {
  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(box, NULL, c);
  SDL_SetSurfaceBlendMode(box, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(box, a);
  SDL_Rect dst = {x, y, w, h};
  SDL_BlitSurface(box, NULL, canvas, &dst);
  SDL_FreeSurface(box);
}

static void drawRect(int x, int y, int w, int h, int r, int g, int b, float alpha, int t) {
  if (w <= 0 || h <= 0) return;
  SDL_PixelFormat* f = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  Uint32 c = SDL_MapRGBA(f, (Uint8)r, (Uint8)g, (Uint8)b, 255);
  SDL_FreeFormat(f);
  Uint8 a = (Uint8)(alpha * 255 + 0.5f);
  if (t <= 0) {
    fillBox(x, y, w, h, c, a);
    return;
  }
  fillBox(x, y, w, t, c, a);
  fillBox(x, y + h - t, w, t, c, a);
  fillBox(x, y + t, t, h - 2 * t, c, a);
  fillBox(x + w - t, y + t, t, h - 2 * t, c, a);
}

int main(void) {
  if (IMG_Init(IMG_INIT_PNG) == 0) fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
  char line[2048];
  int failures = 0;
  while (fgets(line, sizeof line, stdin)) {
    char cmd[16] = "", path[1024] = "";
    if (sscanf(line, "%15s", cmd) != 1) continue;
    if (!strcmp(cmd, "canvas")) {
      int w, h, r, g, b;
      if (sscanf(line, "%*s %d %d %d %d %d", &w, &h, &r, &g, &b) != 5) continue;
      if (canvas) SDL_FreeSurface(canvas);
      canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(canvas, NULL, SDL_MapRGBA(canvas->format, (Uint8)r, (Uint8)g, (Uint8)b, 255));
    } else if (!strcmp(cmd, "img") && canvas) {
      int x, y, w, h, flip;
      float a;
      if (sscanf(line, "%*s %1023s %d %d %d %d %f %d", path, &x, &y, &w, &h, &a, &flip) != 7)
        continue;
      failures += drawImage(path, x, y, w, h, a, flip);
    } else if (!strcmp(cmd, "rect") && canvas) {
      int x, y, w, h, r, g, b, t;
      float a;
      if (sscanf(line, "%*s %d %d %d %d %d %d %d %f %d", &x, &y, &w, &h, &r, &g, &b, &a, &t) != 9)
        continue;
      drawRect(x, y, w, h, r, g, b, a, t);
    } else if (!strcmp(cmd, "save") && canvas) {
      if (sscanf(line, "%*s %1023s", path) != 1) continue;
      if (IMG_SavePNG(canvas, path)) {
        fprintf(stderr, "%s: %s\n", path, IMG_GetError());
        ++failures;
      }
    }
  }
  if (canvas) SDL_FreeSurface(canvas);
  IMG_Quit();
  return failures ? 1 : 0;
}
