/*
 * Renders each text once per size and weight, then hands out the cached texture. get() stamps an
 * entry with the current frame; endFrame() moves the frame on and destroys entries whose stamp is
 * too old. A returned pointer therefore stays good only until its entry is dropped.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/World.h"
#include "platform/render/TextLabel.h"

namespace plat {

namespace {
constexpr long kKeepFrames = 120;
constexpr int kMaxPixels = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer* target) : target_(target) {
  ttfReady_ = TTF_Init() == 0;
}

TextCache::~TextCache() {
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (TTF_Font* f : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(bool bold) {
  int i = bold ? 1 : 0;
  if (fontTried_[i] || !ttfReady_) return fonts_[i];
  // Set before the search, so a missing font is looked for and warned about once per weight, not
  // at every get().
  fontTried_[i] = true;
  const char* name = fontFile(bold);
  // The game ships its font; the system's copy stands in for a tree without it.
  for (std::string dir :
       {World::current().assetDir + "/fonts", std::string("/usr/share/fonts/truetype/dejavu")}) {
    std::error_code ec;
    std::string file = dir + "/" + name;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    if ((fonts_[i] = TTF_OpenFont(file.c_str(), 32))) return fonts_[i];
  }
  World::current().log.warn(std::string("font not found: ") + name);
  return nullptr;
}

const TextCache::Text* TextCache::get(const std::string& text, int pixels, bool bold) {
  if (text.empty() || pixels < 1) return nullptr;
  // Clamped before the key is built: requests for 600 and 512 pixels share one entry.
  pixels = std::min(pixels, kMaxPixels);
  std::string key = std::to_string(pixels) + (bold ? "b:" : ":") + text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(bold);
    // One font object per weight serves all sizes, so the size is set before each render.
    if (!f || TTF_SetFontSize(f, pixels) != 0) return nullptr;
    // A wrap width of 0 breaks lines only at '\n'.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    Text t;
    t.width = s->w;
    t.height = s->h;
    t.texture = SDL_CreateTextureFromSurface(target_, s);
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    it = texts_.emplace(key, t).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void TextCache::endFrame() {
  ++frame_;
  std::erase_if(texts_, [&](auto& entry) {
    // A text last used in frame 10 stays while frame_ is at most 130 and goes at 131.
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace plat
