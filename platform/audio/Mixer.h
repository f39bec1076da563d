#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

// Decoded sound: interleaved 16-bit frames at the mixer's rate and channel count.
struct Samples {
  std::vector<int16_t> data;
  int channels = 2;
  size_t frames() const { return channels > 0 ? data.size() / channels : 0; }
};

// Sound decoded while it plays (a long tune), a buffer at a time, instead of all at once.
class SampleStream {
 public:
  virtual ~SampleStream() = default;
  // Writes up to `frames` frames (interleaved 16-bit at the mixer's rate and channel count)
  // into `out`; fewer only at the end of the sound, 0 once it has ended.
  virtual size_t read(int16_t* out, size_t frames) = 0;
  // Back to the sound's first frame (a loop goes round).
  virtual void rewind() = 0;
};

// What the mix did since the mixer was made.
struct MixMeter {
  uint64_t frames = 0;     // frames rendered
  uint64_t overs = 0;      // samples whose sum went beyond full scale before the limiter
  uint64_t bareOvers = 0;  // samples a plain sum (no headroom, no limiter) would have clipped
  uint64_t clipped = 0;    // samples written at full scale (never, with the limiter)
  float peakBefore = 0;    // the loudest sum before the limiter (1 = full scale)
  float peakAfter = 0;     // the loudest sample written
};

// The game's software mixer: every sounding voice is summed in floating point with some
// headroom, and a look-ahead limiter brings the sum down smoothly before any peak would pass
// the ceiling, so the mix never clips however many sounds play over the music. The whole mix
// fades in after a pause and out before one (the voices are held once it is silent). Voices
// live in numbered slots; a stopped or finished voice's slot serves the next one.
// Thread-safe: a sound device's thread renders while the game's thread starts and stops voices.
class Mixer {
 public:
  // The mix is scaled by this before the limiter: two loud sounds at once rarely reach it.
  static constexpr float kHeadroom = 0.708f;  // -3 dB
  // The limiter keeps every sample at or below this (-1 dBFS).
  static constexpr float kCeiling = 0.891f;
  static constexpr float kLookAheadSeconds = 0.002f;
  static constexpr float kReleaseSeconds = 0.08f;
  // Seconds a change of the master volume takes, so switching the sound off never clicks.
  static constexpr float kGainSeconds = 0.01f;
  // A voice's volume glides by at most 1 in this many seconds (the music lowered under a
  // spoken line goes from 1 to 0.5 in half of it).
  static constexpr float kVolumeSeconds = 0.15f;

  Mixer(int rate, int channels);
  int rate() const { return rate_; }
  int channels() const { return channels_; }

  // Starts `samples` at `volume` (0..1), once or looping; returns its slot. `ticket` tells this
  // use of the slot from a later one.
  int play(std::shared_ptr<const Samples> samples, float volume, bool loop, unsigned long ticket);
  // The same for a sound decoded as it plays; the voice owns the stream.
  int playStream(std::unique_ptr<SampleStream> stream, float volume, bool loop,
                 unsigned long ticket);
  // Stops the voice in `slot` if it is still the one `ticket` started.
  void stop(int slot, unsigned long ticket);
  // Glides that voice to `volume` (0..1), at most 1 per kVolumeSeconds.
  void setVolume(int slot, unsigned long ticket, float volume);
  // The master volume (0..1), reached over kGainSeconds.
  void setGain(float gain);
  // Fades the mix out over `seconds`, then holds every voice where it is.
  void pause(float seconds);
  // Lets the voices go on, fading the mix in from where it stands over `seconds`.
  void resume(float seconds);

  // Writes the next `frames` frames of the mix into `out` (interleaved 16-bit).
  void render(int16_t* out, int frames);
  MixMeter meter() const;
  // The fade's gain now (0 silent and held after a pause, 1 full).
  float fade() const;

 private:
  // Frames a streamed voice decodes at a time.
  static constexpr size_t kStreamFrames = 1024;
  struct Voice {
    std::shared_ptr<const Samples> samples;  // decoded whole, or
    std::unique_ptr<SampleStream> stream;    // decoded into `buffer` as it plays
    std::vector<int16_t> buffer;
    size_t buffered = 0;  // frames of the stream in `buffer`
    size_t pos = 0;       // the frame playing, in `samples` or in `buffer`
    float volume = 1, target = 1;
    bool loop = false;
    unsigned long ticket = 0;
    bool busy() const { return samples || stream; }
  };
  // A free slot (made when none is) for a voice starting at `volume`.
  Voice& freeSlot(float volume, bool loop, unsigned long ticket, int& slot);
  // Decodes the stream's next buffer (going round a loop); false once the sound has ended.
  bool refill(Voice& v);
  // The sum of every voice for one frame, into `frame`; advances them.
  void mixFrame(float* frame);
  // The limiter's gain for the frame leaving the look-ahead now.
  float limiterGain();

  mutable std::mutex mutex_;
  int rate_, channels_;
  std::vector<Voice> voices_;  // a slot without samples is free
  float gain_ = 1, gainTarget_ = 1, gainStep_;
  float volumeStep_;               // a voice's volume change per frame while it glides
  float fade_ = 1, fadeStep_ = 0;  // fade gain and its change per frame
  bool holding_ = false;           // paused and faded out: nothing advances
  // Look-ahead: the last frames mixed, and what each needs the gain to be at most.
  std::vector<float> delay_;
  std::vector<float> need_;
  size_t at_ = 0;
  int pending_ = 0;  // frames in the look-ahead that need the gain below 1
  float limit_ = 1, releaseStep_;
  std::vector<float> frame_, leaving_;  // the frame being mixed, the one leaving
  MixMeter meter_;
};

}  // namespace plat
