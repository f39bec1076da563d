#pragma once
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace plat {

// Texts as white textures of one SDL renderer, in DejaVu Sans (regular or bold) from the
// game's fonts folder, at whole pixel sizes. Each text stays cached while it is drawn.
class TextCache {
 public:
  explicit TextCache(SDL_Renderer* target);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long lastUsed = 0;
  };
  // `text` (lines split at '\n') at a font size of `pixels`, or nullptr (empty text, no font).
  const Text* get(const std::string& text, int pixels, bool bold);
  // Ends a frame: texts not drawn for a while are let go.
  void endFrame();

 private:
  TTF_Font* font(bool bold);

  SDL_Renderer* target_;
  bool ttfReady_ = false;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  bool fontTried_[2] = {false, false};
  std::map<std::string, Text> texts_;
  long frame_ = 0;
};

}  // namespace plat
