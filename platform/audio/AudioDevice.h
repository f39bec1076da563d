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
  // Starts `clip` at `volume` (0..1, times the master volume), once or looping; never cuts
  // another voice. With the master volume at 0 a clip played once is not started at all
  // (nothing would be heard of it); a loop starts unheard and is heard once the volume is up.
  Voice start(const AudioClip& clip, float volume, bool loop);
  // Ends the voice if it still sounds; leaves it idle.
  void halt(Voice& voice);
  // Seconds of decoded samples of a clip on the real device (0 when silent).
  double decodedLength(const ClipData& clip) const;

  // The volume every voice is multiplied by (0..1), applied at once to what sounds.
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }

  // Holds every voice where it is (the game's clocks stop with it, so voices keep their
  // timing) / lets them go on, fading them back in over `fadeSeconds` of real time.
  void pauseAll();
  void resumeAll(float fadeSeconds);
  bool paused() const { return paused_; }
  // The volume the fade-in has reached now (1 when no fade runs).
  float fadeGain() const { return fade_; }
  // Advances the fade-in by `realDt` seconds; called by the loop once a frame.
  void advance(float realDt);

 private:
  void loadChunk(ClipData& clip);
  void freeChunks();
  // Sets the real channel's volume from its voice's volume, the master volume and the fade.
  void applyVolume(int channel);
  void applyVolumes();
  std::map<std::string, AudioClip> clips_;
  std::set<std::string> missing_;
  std::vector<unsigned long> channelTicket_;
  std::vector<float> channelVolume_;  // the volume its voice asked for
  unsigned long nextTicket_ = 0;
  float master_ = 1;
  float fade_ = 1, fadeStep_ = 0;  // fade-in gain and its change per second
  bool real_ = false;
  bool paused_ = false;
};

// The current World's sound backend: made on first use, it lives as long as the World.
inline AudioDevice& audioDevice() {
  return World::current().service<AudioDevice>();
}

}  // namespace plat
