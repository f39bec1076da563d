#pragma once
#include <memory>
#include <string>

#include "platform/core/TypeBuilder.h"

namespace plat {

// A sound resource: "sounds/crane" is assets/sounds/crane.ogg (or .wav). Loaded once and
// shared; `length` is known even on the silent backend.
struct ClipData {
  std::string path;       // resource path as written in the scene
  float length = 0;       // seconds
  void* chunk = nullptr;  // the backend's sample data (SDL_mixer chunk), or nullptr
  ~ClipData();
};
using AudioClip = std::shared_ptr<ClipData>;

// Loads (or returns the cached) clip; a missing file gives nullptr and logs once.
AudioClip loadClip(const std::string& path);

// Scene fields of clip type are written as the resource path, or null.
template <>
struct FieldCodec<AudioClip> {
  static std::string read(AudioClip& v, const nlohmann::json& j, LoadContext&);
  static nlohmann::json write(const AudioClip& v);
};

}  // namespace plat
