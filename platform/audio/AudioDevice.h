#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

namespace plat {

// One sounding clip started by an audio source. It sounds until `endsAt` (real time in
// seconds; endless when looping), on the same clock for both backends.
struct Voice {
  int channel = -1;          // mixer channel on the real backend, -1 when silent
  unsigned long ticket = 0;  // tells this voice's use of the channel from a later one
  double endsAt = -1;        // -1: idle
  AudioClip clip;
  bool sounding(double now) const { return endsAt > now; }
};

// The audio backend of a World: SDL_mixer on a real sound device, or a silent one that keeps
// the same timing. Starts silent; `openReal` switches to the device when there is one.
class AudioDevice : public Service {
 public:
  ~AudioDevice() override;
  // Opens the sound device (44.1 kHz stereo, 32 channels). Without one, logs one line and
  // stays silent. Returns whether the device is open.
  bool openReal();
  // Closes the device if it was open; clips keep their lengths.
  void openSilent();
  bool real() const { return real_; }

  // The clip at `path` (see loadClip).
  AudioClip load(const std::string& path);
  // Starts `clip` at `volume` (0..1), once or looping; never cuts another voice.
  Voice start(const AudioClip& clip, float volume, bool loop);
  // Ends the voice if it still sounds; leaves it idle.
  void halt(Voice& voice);
  // Seconds of decoded samples of a clip on the real device (0 when silent).
  double decodedLength(const ClipData& clip) const;

 private:
  void loadChunk(ClipData& clip);
  void freeChunks();
  std::map<std::string, AudioClip> clips_;
  std::set<std::string> missing_;
  std::vector<unsigned long> channelTicket_;
  unsigned long nextTicket_ = 0;
  bool real_ = false;
};

// The current World's sound backend: made on first use, it lives as long as the World.
inline AudioDevice& audioDevice() {
  return World::current().service<AudioDevice>();
}

}  // namespace plat
