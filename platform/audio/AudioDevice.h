#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "platform/core/World.h"

namespace plat {

// One sounding clip started by an audio source. It sounds until `endsAt` (real time in
// seconds; endless when looping), on the same clock for every backend.
struct Voice {
  int channel = -1;          // the mixer's slot while the mix runs, -1 when silent
  unsigned long ticket = 0;  // tells this voice's use of the slot from a later one
  double endsAt = -1;        // -1: idle
  AudioClip clip;
  bool sounding(double now) const { return endsAt > now; }
};

// The audio backend of a World: the game's own mixer (platform/audio/Mixer.h: headroom and a
// limiter, so the mix never clips) played on a real sound device through SDL_mixer, or rendered
// into a WAV file in step with the frames (headless), or a silent one that keeps the same
// timing. Starts silent; `openReal` or `openRender` switches to the mixer.
class AudioDevice : public Service {
 public:
  // An Ogg Vorbis clip longer than this is decoded as it plays instead of at load, so a tune
  // costs neither the wait nor the memory of its whole decoded sound.
  static constexpr double kStreamSeconds = 8;
  ~AudioDevice() override;
  // Opens the sound device (44.1 kHz stereo). Without one, logs one line and stays silent.
  // Returns whether the device is open.
  bool openReal();
  // Renders the mix into the WAV file `path` (44.1 kHz stereo, 16-bit) instead of playing it:
  // each frame adds as many samples as the frame's real time lasts. Decodes through SDL_mixer
  // on SDL's silent "dummy" driver. False (logged) when that cannot start or the file cannot
  // be written. The file is complete once the device closes.
  bool openRender(const std::string& path);
  // Closes the device or the rendered file if one was open; clips keep their lengths.
  void openSilent();
  // Whether the mixer runs (on a sound device or into a file).
  bool real() const { return real_; }

  // Whether sound files missing now may still arrive (in the browser, while the page fetches
  // its second package); unset, every file is there. While it answers true, loading a missing
  // file gives a clip without file or length and logs nothing. The clip takes its file and
  // length once the file is there: looked for when the clip is loaded again or played, and for
  // every such clip when this answers false (a file that did not come is logged then, once).
  std::function<bool()> filesOnTheirWay;

  // The clip at `path` (see loadClip).
  AudioClip load(const std::string& path);
  // Starts `clip` at `volume` (0..1, times the master volume), once or looping; never cuts
  // another voice. With the master volume at 0 a clip played once is not started at all
  // (nothing would be heard of it); a loop starts unheard and is heard once the volume is up.
  // A loop whose file is on its way starts sounding when the file arrives; a clip played once
  // before its file is there is not heard (late, it would answer nothing).
  Voice start(const AudioClip& clip, float volume, bool loop);
  // Ends the voice if it still sounds; leaves it idle.
  void halt(Voice& voice);
  // Glides the voice, if it still sounds, to `volume` (0..1, times the master volume).
  void setVolume(const Voice& voice, float volume);
  // Seconds of decoded samples of a clip while the mixer runs (0 when silent); a streamed
  // clip is decoded through to its end to count them.
  double decodedLength(ClipData& clip);

  // The volume every voice is multiplied by (0..1); what sounds glides to it in 10 ms.
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }

  // Fades every voice out over `fadeSeconds` of real time and then holds it where it is (the
  // game's clocks stop with it, so voices keep their timing) / lets them go on, fading them
  // back in over `fadeSeconds`.
  void pauseAll(float fadeSeconds);
  void resumeAll(float fadeSeconds);
  bool paused() const { return paused_; }
  // The volume the fade has reached now (1 when no fade runs, 0 once a pause has faded out).
  float fadeGain() const { return fade_; }
  // Advances the fades by `realDt` seconds and renders that much of the mix into the file;
  // called by the loop once a frame, paused or not.
  void advance(float realDt);
  // What the mix did so far (zeros while silent).
  MixMeter meter() const;
  // The clips whose files are on their way, the loops waiting for them and those that started
  // late and still sound, for the dump.
  nlohmann::json lateState() const;

 private:
  bool openMixer(const char* driver);
  // Decodes the clip for the mixer, or keeps a long tune's bytes to be decoded as it plays,
  // when it is first played (a scene that holds many clips starts without decoding them).
  // False when there is no mixer or the clip cannot be decoded (logged once).
  bool decode(ClipData& clip);
  // Puts the decoded clip in the mixer; returns its slot.
  int mix(const ClipData& clip, float volume, bool loop, unsigned long ticket);
  // Gives a clip loaded while its file was on its way the file and its length if the file is
  // there now; true once the clip has its file.
  bool arrive(ClipData& clip);
  // Whether the clip was loaded while its file was on its way and is still without it.
  bool onItsWay(const ClipData& clip) const;
  // Once no more files are on their way, gives every waiting clip its file or logs it missing.
  void takeArrivedFiles();
  // Starts the loops waiting for a file that has arrived.
  void startWaitingLoops();
  // The mixer's slot of a voice: its own, or the one it got when its file arrived.
  int slotOf(const Voice& voice) const;
  void freeChunks();
  void closeRecording();
  std::map<std::string, AudioClip> clips_;
  std::set<std::string> missing_;
  std::set<std::string> undecodable_;
  std::vector<AudioClip> late_;  // clips whose files are on their way
  struct Waiting {
    AudioClip clip;
    float volume;
  };
  std::map<unsigned long, Waiting> waiting_;  // loops waiting for their files, by ticket
  std::map<unsigned long, int> lateSlots_;    // the slots of loops that started late, by ticket
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<WavWriter> recording_;
  std::string recordingPath_;
  double owedFrames_ = 0;  // rendered frames the frames' real time asks for, not yet written
  std::vector<int16_t> renderBuffer_;
  unsigned long nextTicket_ = 0;
  float master_ = 1;
  float fade_ = 1, fadeStep_ = 0;  // the fade's gain and its change per second
  bool real_ = false;
  bool paused_ = false;
};

// The current World's sound backend: made on first use, it lives as long as the World.
inline AudioDevice& audioDevice() {
  return World::current().service<AudioDevice>();
}

}  // namespace plat
