#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

AudioClip loadClip(const std::string& path) {
  return audioDevice().load(path);
}

std::string FieldCodec<AudioClip>::read(AudioClip& v, const nlohmann::json& j, LoadContext&) {
  if (j.is_null()) return v = nullptr, "";
  if (!j.is_string()) return "expected a sound path";
  // A missing sound is logged by the loader and leaves the field empty; the scene still loads.
  v = loadClip(j.get<std::string>());
  return "";
}

nlohmann::json FieldCodec<AudioClip>::write(const AudioClip& v) {
  return v ? nlohmann::json(v->path) : nullptr;
}

}  // namespace plat
