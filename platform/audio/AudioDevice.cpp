#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/audio/ClipLength.h"
#include "platform/core/Type.h"

namespace plat {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 32;
// SDL_mixer's device is one per process; only one World holds it at a time.
bool g_deviceTaken = false;

Mix_Chunk* chunkOf(const ClipData& c) {
  return static_cast<Mix_Chunk*>(c.chunk);
}

// The dump shows what everything sounds at and whether the sound is held.
const AudioDevice* current() {
  return World::exists() ? World::current().findService<AudioDevice>() : nullptr;
}
const bool registered = [] {
  stateRegistry().add("Audio.masterVolume",
                      [] { return nlohmann::json(current() ? current()->masterVolume() : 1.0f); });
  stateRegistry().add("Audio.paused",
                      [] { return nlohmann::json(current() && current()->paused()); });
  return true;
}();

}  // namespace

AudioDevice::~AudioDevice() {
  openSilent();
}

bool AudioDevice::openReal() {
  if (real_) return true;
  Log& log = world().log;
  if (g_deviceTaken) {
    log.write("audio: the sound device is in use; playing silently");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.warn(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
    log.warn(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  channelTicket_.assign(kChannels, 0);
  channelVolume_.assign(kChannels, 0);
  real_ = g_deviceTaken = true;
  for (auto& [path, clip] : clips_) loadChunk(*clip);
  return true;
}

void AudioDevice::openSilent() {
  if (!real_) return;
  Mix_HaltChannel(-1);
  freeChunks();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channelTicket_.clear();
  channelVolume_.clear();
  real_ = g_deviceTaken = false;
}

AudioClip AudioDevice::load(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  if (missing_.count(path)) return nullptr;
  World& world = this->world();
  std::error_code ec;
  std::string base = world.assetDir + "/" + path;
  std::string file;
  for (const char* ext : {".ogg", ".wav", ""}) {
    if (std::filesystem::is_regular_file(base + ext, ec)) {
      file = base + ext;
      break;
    }
  }
  auto length = file.empty() ? std::nullopt : soundFileLength(file);
  if (!length) {
    missing_.insert(path);
    world.log.write(file.empty() ? "audio: no sound " + path + " (.ogg or .wav)"
                                 : "audio: cannot read sound " + file);
    return nullptr;
  }
  auto clip = std::make_shared<ClipData>();
  clip->path = path;
  clip->file = file;
  clip->length = *length;
  if (real_) loadChunk(*clip);
  clips_[path] = clip;
  return clip;
}

void AudioDevice::loadChunk(ClipData& clip) {
  clip.chunk = Mix_LoadWAV(clip.file.c_str());
  if (!clip.chunk)
    world().log.warn("audio: cannot decode " + clip.file + " (" + Mix_GetError() + ")");
}

void AudioDevice::freeChunks() {
  for (auto& [path, clip] : clips_) {
    if (clip->chunk) Mix_FreeChunk(chunkOf(*clip));
    clip->chunk = nullptr;
  }
}

Voice AudioDevice::start(const AudioClip& clip, float volume, bool loop) {
  Voice v;
  if (!clip || (master_ <= 0 && !loop)) return v;
  double now = world().time.realTime;
  v.clip = clip;
  v.endsAt = loop ? std::numeric_limits<double>::infinity() : now + clip->length;
  if (!real_ || !clip->chunk) return v;
  int ch = Mix_PlayChannel(-1, chunkOf(*clip), loop ? -1 : 0);
  if (ch < 0) {
    // Every channel is busy: make room rather than drop the sound.
    int more = Mix_AllocateChannels(-1) + kChannels;
    Mix_AllocateChannels(more);
    channelTicket_.resize(more, 0);
    channelVolume_.resize(more, 0);
    ch = Mix_PlayChannel(-1, chunkOf(*clip), loop ? -1 : 0);
  }
  if (ch < 0) return v;
  channelVolume_[ch] = std::clamp(volume, 0.0f, 1.0f);
  applyVolume(ch);
  if (paused_) Mix_Pause(ch);
  v.channel = ch;
  v.ticket = channelTicket_[ch] = ++nextTicket_;
  return v;
}

void AudioDevice::halt(Voice& v) {
  if (real_ && v.channel >= 0 && v.channel < static_cast<int>(channelTicket_.size()) &&
      channelTicket_[v.channel] == v.ticket)
    Mix_HaltChannel(v.channel);
  v = Voice{};
}

void AudioDevice::applyVolume(int ch) {
  float v = channelVolume_[ch] * master_ * fade_;
  Mix_Volume(ch, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

void AudioDevice::applyVolumes() {
  if (!real_) return;
  for (int ch = 0; ch < static_cast<int>(channelVolume_.size()); ++ch) applyVolume(ch);
}

void AudioDevice::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
}

void AudioDevice::pauseAll() {
  if (paused_) return;
  paused_ = true;
  if (real_) Mix_Pause(-1);
}

void AudioDevice::resumeAll(float fadeSeconds) {
  if (!paused_) return;
  paused_ = false;
  fade_ = fadeSeconds > 0 ? 0.0f : 1.0f;
  fadeStep_ = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
  applyVolumes();
  if (real_) Mix_Resume(-1);
}

void AudioDevice::advance(float realDt) {
  if (paused_ || fade_ >= 1) return;
  fade_ = std::min(1.0f, fade_ + fadeStep_ * realDt);
  applyVolumes();
}

double AudioDevice::decodedLength(const ClipData& clip) const {
  if (!real_ || !clip.chunk) return 0;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  double frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
  return chunkOf(clip)->alen / frameBytes / freq;
}

}  // namespace plat
