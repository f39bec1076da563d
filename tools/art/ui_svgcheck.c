/* Renders SVG files through SDL_image (the same nanosvg rasteriser the game uses)
 * and writes one PNG per file, so the art can be looked at exactly as the game
 * will draw it.  Usage: ui_svgcheck SCALE OUTDIR file.svg...
 * Build: gcc ui_svgcheck.c -o ui_svgcheck $(sdl2-config --cflags --libs) -lSDL2_image */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int renderOne(const char* path, float scale, const char* outDir) {
  SDL_RWops* probe = SDL_RWFromFile(path, "rb");
  if (!probe) {
    fprintf(stderr, "%s: cannot open\n", path);
    return 1;
  }
  SDL_Surface* natural = IMG_LoadSVG_RW(probe);
  SDL_RWclose(probe);
  if (!natural) {
    fprintf(stderr, "%s: %s\n", path, IMG_GetError());
    return 1;
  }
  int w = (int)(natural->w * scale + 0.5f), h = (int)(natural->h * scale + 0.5f);
  SDL_FreeSurface(natural);
  SDL_RWops* src = SDL_RWFromFile(path, "rb");
  SDL_Surface* img = IMG_LoadSizedSVG_RW(src, w, h);
  SDL_RWclose(src);
  if (!img) {
    fprintf(stderr, "%s: %s\n", path, IMG_GetError());
    return 1;
  }
  const char* base = strrchr(path, '/');
  base = base ? base + 1 : path;
  char dirPart[512] = "";
  const char* slash = strrchr(path, '/');
  if (slash) {
    /* keep the parent folder name (Main/, UI/) in the output name */
    const char* p = slash - 1;
    while (p > path && *p != '/') --p;
    if (*p == '/') ++p;
    snprintf(dirPart, sizeof dirPart, "%.*s_", (int)(slash - p), p);
  }
  char out[1024];
  snprintf(out, sizeof out, "%s/%s%.*s.png", outDir, dirPart, (int)(strlen(base) - 4), base);
  int rc = IMG_SavePNG(img, out);
  if (rc) fprintf(stderr, "%s\n", IMG_GetError());
  printf("%s -> %s (%dx%d)%s\n", path, out, img->w, img->h, rc ? " SAVE FAILED" : "");
  SDL_FreeSurface(img);
  return rc != 0;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s SCALE OUTDIR file.svg...\n", argv[0]);
    return 2;
  }
  float scale = (float)atof(argv[1]);
  if (IMG_Init(IMG_INIT_PNG) == 0) fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
  int failures = 0;
  for (int i = 3; i < argc; ++i) failures += renderOne(argv[i], scale, argv[2]);
  IMG_Quit();
  return failures ? 1 : 0;
}
