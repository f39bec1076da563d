/*
 * Finds and measures clips by path, starts and ends voices, and once a frame moves fades, late
 * files and rendering forward. A clip goes from load, through arrive if its file was late, to
 * decode at its first start, and mix then gives it a mixer slot. With no mixer open, start still
 * returns voices with an end time, so timing does not depend on a device. Voices are matched by
 * slot and ticket together; loops that began late have their slot in lateSlots_, because the
 * caller's Voice was handed out before there was one.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>
#include "platform/audio/ClipLength.h"
#include "platform/audio/VorbisStream.h"
#include "platform/core/FileRead.h"
#include "platform/core/Type.h"

namespace plat {

namespace {

constexpr int kFrequency = 44100;
// SDL_mixer's device is one per process; only one World holds it at a time.
bool g_deviceTaken = false;

// The dump shows what everything sounds at and whether the sound is held.
const AudioDevice* current() {
  // Null is an expected answer here, so each dump entry falls back to a default: volume 1, not
  // paused, an empty object or zeros.
  return World::exists() ? World::current().findService<AudioDevice>() : nullptr;
}
const bool registered = [] {
  stateRegistry().add("Audio.masterVolume",
                      [] { return nlohmann::json(current() ? current()->masterVolume() : 1.0f); });
  stateRegistry().add("Audio.paused",
                      [] { return nlohmann::json(current() && current()->paused()); });
  stateRegistry().add("Audio.late",
                      [] { return current() ? current()->lateState() : nlohmann::json::object(); });
  // What the mix rendered so far: frames and the loudest sample (0 while nothing sounded).
  stateRegistry().add("Audio.mixed", [] {
    const MixMeter m = current() ? current()->meter() : MixMeter{};
    return nlohmann::json{{"frames", m.frames}, {"peak", m.peakAfter}};
  });
  return true;
}();

}  // namespace

AudioDevice::~AudioDevice() {
  // SDL's music hook holds a raw pointer to the mixer, so it must be removed before the members
  // are destroyed.
  openSilent();
}

bool AudioDevice::openReal() {
  if (real_) return true;
  if (!openMixer(nullptr)) return false;
  // SDL_mixer's channels stay idle: its music hook hands the whole stream to our mixer.
  Mix_HookMusic(
      [](void* mixer, Uint8* stream, int bytes) {
        auto* m = static_cast<Mixer*>(mixer);
        // The stream is measured in bytes and a frame takes 2 bytes per channel: 4096 bytes in
        // stereo are 1024 frames.
        m->render(reinterpret_cast<int16_t*>(stream), bytes / (2 * m->channels()));
      },
      mixer_.get());
  return true;
}

bool AudioDevice::openRender(const std::string& path) {
  // openMixer refuses while g_deviceTaken is set, even when this object set it, so the open device
  // has to be closed first.
  if (real_) openSilent();
  auto file = std::make_unique<WavWriter>();
  if (!file->open(path, kFrequency, 2)) {
    world().log.warn("audio: cannot write " + path + "; playing silently");
    return false;
  }
  // SDL's silent driver gives the decoder its format; nothing is played on it.
  if (!openMixer("dummy")) return false;
  // The WAV file was opened as 44.1 kHz stereo and advance sizes its buffer for two channels, so a
  // mixer in another format cannot feed it.
  if (mixer_->rate() != kFrequency || mixer_->channels() != 2) {
    world().log.warn("audio: cannot render " + path + " at 44.1 kHz stereo; playing silently");
    openSilent();
    return false;
  }
  // No music hook is set in this mode: advance pulls the mix itself once recording_ is set, which
  // ties the file's length to frame time instead of to a device clock.
  recording_ = std::move(file);
  recordingPath_ = path;
  owedFrames_ = 0;
  return true;
}

bool AudioDevice::openMixer(const char* driver) {
  Log& log = world().log;
  if (g_deviceTaken) {
    log.write("audio: the sound device is in use; playing silently");
    return false;
  }
  // The override priority wins over a driver named in the environment. The hint is reset right
  // after the init, whether it worked or not, so that a later openReal gets the normal choice of
  // driver.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (init != 0) {
    log.warn(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
    log.warn(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
    // SDL counts subsystem inits, so the successful one above needs its own quit when the mixer
    // fails to open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  // The mixer is built from the format SDL_mixer reports, since that is also the format decoded
  // chunks come in.
  mixer_ = std::make_unique<Mixer>(freq, channels);
  // Volume and pause may have been set while silent, so the new mixer is told both. A pause
  // becomes an immediate hold here, without a fade.
  mixer_->setGain(master_);
  if (paused_) mixer_->pause(0);
  real_ = g_deviceTaken = true;
  return true;
}

void AudioDevice::openSilent() {
  if (!real_) return;
  // The order matters: the hook goes first so the audio thread stops using the mixer, and
  // closeRecording reads the meter before the mixer is destroyed.
  Mix_HookMusic(nullptr, nullptr);
  closeRecording();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_.reset();
  // Slot numbers mean nothing to the next mixer, and chunks were converted to this one's format.
  // nextTicket_ keeps counting, so a voice from before cannot match a slot filled later.
  lateSlots_.clear();
  freeChunks();
  real_ = g_deviceTaken = false;
}

void AudioDevice::closeRecording() {
  if (!recording_) return;
  const MixMeter m = mixer_->meter();
  const double seconds = static_cast<double>(recording_->frames()) / kFrequency;
  recording_->close();
  recording_.reset();
  // A peak of 1.0 gives 0 dB and 0.5 about -6 dB. Zero has no logarithm, so silence is reported as
  // -120.
  auto dB = [](float v) { return v > 0 ? 20 * std::log10(v) : -120.0f; };
  char line[256];
  std::snprintf(
      line, sizeof line,
      "audio: rendered %.1f s into %s: peak %.1f dBFS, %llu clipped samples (a plain "
      "sum would have clipped %llu; the limiter held %llu over full scale)",
      seconds, recordingPath_.c_str(), dB(m.peakAfter), static_cast<unsigned long long>(m.clipped),
      static_cast<unsigned long long>(m.bareOvers), static_cast<unsigned long long>(m.overs));
  world().log.write(line);
}

nlohmann::json AudioDevice::lateState() const {
  return {{"onTheirWay", late_.size()},
          {"waitingLoops", waiting_.size()},
          {"startedLate", lateSlots_.size()}};
}

MixMeter AudioDevice::meter() const {
  return mixer_ ? mixer_->meter() : MixMeter{};
}

namespace {
// The file of the sound at `path` under `assets`: NAME.ogg, NAME.wav or NAME itself; "" when
// there is none.
std::string soundFile(const std::string& assets, const std::string& path) {
  std::error_code ec;
  std::string base = assets + "/" + path;
  // The bare name comes last, for paths that already carry an ending: "sounds/crane.wav" fails
  // with .ogg and .wav added and then matches itself.
  for (const char* ext : {".ogg", ".wav", ""})
    if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
  return "";
}

std::string noSound(const std::string& path) {
  return "audio: no sound " + path + " (.ogg or .wav)";
}
}  // namespace

AudioClip AudioDevice::load(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) {
    // A cached clip may still lack its file, so each load looks again. The result is ignored
    // because the shared object is filled in place, and everyone who holds it sees the change.
    arrive(*it->second);
    return it->second;
  }
  // A path that failed once is neither searched for nor logged again by this device.
  if (missing_.count(path)) return nullptr;
  World& world = this->world();
  const std::string file = soundFile(world.assetDir, path);
  if (file.empty() && filesOnTheirWay && filesOnTheirWay()) {
    auto clip = std::make_shared<ClipData>();
    clip->path = path;
    // The clip is cached as well as listed in late_, so a second load of the path returns the same
    // object instead of queueing another.
    clips_[path] = clip;
    late_.push_back(clip);
    return clip;
  }
  auto length = file.empty() ? std::nullopt : soundFileLength(file);
  if (!length) {
    missing_.insert(path);
    world.log.write(file.empty() ? noSound(path) : "audio: cannot read sound " + file);
    return nullptr;
  }
  auto clip = std::make_shared<ClipData>();
  clip->path = path;
  clip->file = file;
  clip->length = *length;
  clips_[path] = clip;
  return clip;
}

bool AudioDevice::arrive(ClipData& clip) {
  if (!clip.file.empty()) return true;
  if (!onItsWay(clip)) return false;  // it never came
  const std::string file = soundFile(world().assetDir, clip.path);
  if (file.empty()) return false;
  // The clip leaves late_ before it is measured, so a file that cannot be read is not tried again.
  // clips_ still owns the clip, which keeps the reference valid.
  std::erase_if(late_, [&](const AudioClip& c) { return c.get() == &clip; });
  auto length = soundFileLength(file);
  if (!length) {
    missing_.insert(clip.path);
    world().log.write("audio: cannot read sound " + file);
    return false;
  }
  clip.file = file;
  clip.length = *length;
  return true;
}

bool AudioDevice::onItsWay(const ClipData& clip) const {
  return std::any_of(late_.begin(), late_.end(),
                     [&](const AudioClip& c) { return c.get() == &clip; });
}

void AudioDevice::takeArrivedFiles() {
  if (late_.empty() || (filesOnTheirWay && filesOnTheirWay())) return;
  // The loop walks a copy because arrive erases from late_.
  for (const AudioClip& clip : std::vector<AudioClip>(late_)) {
    // If arrive fails but the path is already in missing_, the file came and could not be read,
    // which arrive has logged.
    if (arrive(*clip) || missing_.count(clip->path)) continue;
    missing_.insert(clip->path);
    world().log.write(noSound(clip->path));
  }
  late_.clear();
}

void AudioDevice::startWaitingLoops() {
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    ClipData& clip = *it->second.clip;
    // arrive must run first, since it can take the clip out of late_. A clip that is neither there
    // nor on its way falls through and its loop is dropped.
    if (!arrive(clip) && onItsWay(clip)) {
      ++it;
      continue;
    }
    if (!clip.file.empty() && decode(clip))
      lateSlots_[it->first] = mix(clip, it->second.volume, true, it->first);
    it = waiting_.erase(it);
  }
}

bool AudioDevice::decode(ClipData& clip) {
  // True also implies that the mixer exists, because closing it drops both forms.
  if (clip.chunk || clip.encoded) return true;
  if (!mixer_ || clip.file.empty() || undecodable_.count(clip.path)) return false;
  // A 90 s .ogg stays encoded, while one of exactly 8 s, or a .wav of any length, is decoded whole
  // below.
  if (clip.length > kStreamSeconds && clip.file.ends_with(".ogg")) {
    clip.encoded = std::make_shared<const std::string>(readFile(clip.file).value_or(""));
    return true;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
  if (!chunk) {
    undecodable_.insert(clip.path);
    world().log.warn("audio: cannot decode " + clip.file + " (" + Mix_GetError() + ")");
    return false;
  }
  auto samples = std::make_shared<Samples>();
  samples->channels = mixer_->channels();
  const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
  // alen counts bytes: 176400 bytes are 88200 samples, or 44100 stereo frames. They are copied so
  // that the samples do not depend on SDL's chunk, which is freed next.
  samples->data.assign(first, first + chunk->alen / sizeof(int16_t));
  Mix_FreeChunk(chunk);
  clip.chunk = std::move(samples);
  return true;
}

void AudioDevice::freeChunks() {
  for (auto& [path, clip] : clips_) {
    clip->chunk = nullptr;
    clip->encoded = nullptr;
  }
}

Voice AudioDevice::start(const AudioClip& clip, float volume, bool loop) {
  Voice v;
  if (!clip || (master_ <= 0 && !loop)) return v;
  const bool here = arrive(*clip);
  double now = world().time.realTime;
  v.clip = clip;
  // This must follow arrive, which may just have set the length. A 1.5 s clip started at 12.0 ends
  // at 13.5; one without its file has length 0, so it ends at once and never counts as sounding.
  v.endsAt = loop ? std::numeric_limits<double>::infinity() : now + clip->length;
  if (!here) {
    if (loop && onItsWay(*clip)) {
      v.ticket = ++nextTicket_;
      waiting_[v.ticket] = {clip, volume};
    }
    return v;
  }
  // When nothing can be decoded, the voice keeps its end time but has no slot or ticket, which
  // makes it a silent voice with normal timing.
  if (!decode(*clip)) return v;
  v.ticket = ++nextTicket_;
  v.channel = mix(*clip, volume, loop, v.ticket);
  return v;
}

// Call this only after decode returned true: it relies on the mixer and on one of chunk and
// encoded being set.
int AudioDevice::mix(const ClipData& clip, float volume, bool loop, unsigned long ticket) {
  return clip.chunk ? mixer_->play(clip.chunk, volume, loop, ticket)
                    : mixer_->playStream(
                          openVorbisStream(clip.encoded, mixer_->rate(), mixer_->channels()),
                          volume, loop, ticket);
}

int AudioDevice::slotOf(const Voice& v) const {
  if (v.channel >= 0) return v.channel;
  auto it = lateSlots_.find(v.ticket);
  return it != lateSlots_.end() ? it->second : -1;
}

void AudioDevice::halt(Voice& v) {
  const int slot = slotOf(v);
  // The ticket protects a reused slot: if ticket 7 ended in slot 2 and ticket 9 plays there now,
  // stopping 7 changes nothing.
  if (mixer_ && slot >= 0) mixer_->stop(slot, v.ticket);
  waiting_.erase(v.ticket);
  lateSlots_.erase(v.ticket);
  v = Voice{};
}

void AudioDevice::setVolume(const Voice& v, float volume) {
  // A waiting loop has no slot yet, so the new volume is stored for the moment it starts.
  if (auto it = waiting_.find(v.ticket); it != waiting_.end()) it->second.volume = volume;
  const int slot = slotOf(v);
  if (mixer_ && slot >= 0) mixer_->setVolume(slot, v.ticket, volume);
}

void AudioDevice::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  if (mixer_) mixer_->setGain(master_);
}

void AudioDevice::pauseAll(float fadeSeconds) {
  if (paused_) return;
  paused_ = true;
  // The step is per second: a fade of 0.5 s gives -2, so after 0.25 s the gain is 0.5. Zero
  // seconds skips the division and drops the gain at once.
  fadeStep_ = fadeSeconds > 0 ? -1 / fadeSeconds : 0;
  if (fadeSeconds <= 0) fade_ = 0;
  if (mixer_) mixer_->pause(fadeSeconds);
}

void AudioDevice::resumeAll(float fadeSeconds) {
  if (!paused_) return;
  paused_ = false;
  fade_ = fadeSeconds > 0 ? 0.0f : 1.0f;
  fadeStep_ = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
  if (mixer_) mixer_->resume(fadeSeconds);
}

void AudioDevice::advance(float realDt) {
  // Files are taken before loops are started, so a loop whose file is picked up here starts in the
  // same frame.
  takeArrivedFiles();
  if (!waiting_.empty()) startWaitingLoops();
  fade_ = std::clamp(fade_ + fadeStep_ * realDt, 0.0f, 1.0f);
  if (!recording_) return;
  owedFrames_ += static_cast<double>(realDt) * kFrequency;
  const int frames = static_cast<int>(owedFrames_);
  if (frames <= 0) return;
  // The fraction is carried over: at 144 frames a second each asks for 306.25, so three write 306
  // and the fourth 307, and the file does not drift from real time.
  owedFrames_ -= frames;
  renderBuffer_.resize(static_cast<size_t>(frames) * 2);
  mixer_->render(renderBuffer_.data(), frames);
  recording_->append(renderBuffer_.data(), static_cast<size_t>(frames));
}

double AudioDevice::decodedLength(ClipData& clip) {
  if (!decode(clip)) return 0;
  size_t frames = clip.chunk ? clip.chunk->frames() : 0;
  if (auto stream = openVorbisStream(clip.encoded, mixer_->rate(), mixer_->channels())) {
    std::vector<int16_t> buffer(4096 * static_cast<size_t>(mixer_->channels()));
    while (size_t got = stream->read(buffer.data(), 4096)) frames += got;
  }
  // Both forms are counted in frames at the mixer's rate, not the file's own, so that rate turns
  // them into seconds: 88200 frames at 44100 are 2 s.
  return static_cast<double>(frames) / mixer_->rate();
}

}  // namespace plat
