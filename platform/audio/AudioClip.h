#pragma once
#include <memory>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// A sound resource: "sounds/crane" is assets/sounds/crane.ogg (or .wav). Loaded once per
// World by the audio device and shared; `length` is read from the file, so it is the same on
// the real and the silent backend. A clip whose file is still on its way (the browser's
// second package) has no file and no length yet; it takes both when the file arrives.
struct ClipData {
  std::string path;   // resource path as written in the scene
  std::string file;   // the file it was read from; empty while it is on its way
  double length = 0;  // seconds
  // The decoded samples once the clip has played while the mixer runs (a sound device or a
  // rendered file), or nullptr; dropped by the audio device when it closes.
  std::shared_ptr<const Samples> chunk;
  // A long Ogg Vorbis clip (a tune) is not decoded at load: its file's bytes, which each
  // voice decodes as it plays (the audio device's kStreamSeconds).
  std::shared_ptr<const std::string> encoded;
};
using AudioClip = std::shared_ptr<ClipData>;

// Loads (or returns the cached) clip; a missing or unreadable file gives nullptr and logs
// once per path (or, while files are on their way, a clip that waits for its file).
AudioClip loadClip(const std::string& path);

// Scene fields of clip type are written as the resource path, or null.
template <>
struct FieldCodec<AudioClip> {
  static constexpr const char* resource = "sound";
  static std::string read(AudioClip& v, const nlohmann::json& j, LoadContext&);
  static nlohmann::json write(const AudioClip& v);
};

}  // namespace plat
