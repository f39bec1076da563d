/*
 * Tracks whether a sound counts as playing, without producing one. play() stores the real time at
 * which the clip ends, isPlaying() compares that with the clock, and stop() sets it to -1;
 * disabling or destroying the source stops it too.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/World.h"

namespace plat {

// Placeholder bodies until the audio layer lands.
ClipData::~ClipData() = default;
AudioClip loadClip(const std::string& path) {
  auto c = std::make_shared<ClipData>();
  c->path = path;
  // The path is only recorded, and each clip gets length 1 whatever it names.
  c->length = 1;
  return c;
}
std::string FieldCodec<AudioClip>::read(AudioClip& v, const nlohmann::json& j, LoadContext&) {
  if (j.is_null()) return v = nullptr, "";
  if (!j.is_string()) return "expected a sound path";
  v = loadClip(j.get<std::string>());
  return "";
}
nlohmann::json FieldCodec<AudioClip>::write(const AudioClip& v) {
  return v ? nlohmann::json(v->path) : nullptr;
}

PLAT_DEFINE_TYPE(AudioSource, t.field("clip", &AudioSource::clip)
                                  .field("volume", &AudioSource::volume)
                                  .field("loop", &AudioSource::loop)
                                  .field("playOnAwake", &AudioSource::playOnAwake))

void AudioSource::play() {
  // Played at time 10, a clip of length 1 ends at 11. Without a clip the end is now, so
  // isPlaying() is false at once.
  endsAt_ = loop ? 1e300 : World::current().time.realTime + (clip ? clip->length : 0);
}
void AudioSource::playOneShot(const AudioClip&, float) {}
void AudioSource::stop() {
  endsAt_ = -1;
}
bool AudioSource::isPlaying() const {
  return endsAt_ > World::current().time.realTime;
}
void AudioSource::awake() {
  if (playOnAwake && clip) play();
}
void AudioSource::onDisable() {
  stop();
}
void AudioSource::onDestroy() {
  stop();
}

}  // namespace plat
