/*
 * Sums voices into 16-bit frames, with gains that glide and a limiter that looks ahead. For each
 * frame, render adds the voices, applies headroom, master gain and fade, and puts the result into
 * a ring; the frame that entered one look-ahead earlier comes out, scaled by the limiter. The
 * control calls only change slots, targets and fade state, under the mutex that render holds for
 * its whole block, so a change takes effect between blocks.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace plat {

Mixer::Mixer(int rate, int channels)
    : rate_(std::max(rate, 1)),
      channels_(std::max(channels, 1)),
      gainStep_(1.0f / (kGainSeconds * rate_)),
      volumeStep_(1.0f / (kVolumeSeconds * rate_)),
      releaseStep_(1.0f / (kReleaseSeconds * rate_)) {
  // At least one frame, since the ring index is taken modulo this size. A need of 1 means that the
  // frame asks for no reduction.
  const size_t lookAhead = std::max<size_t>(1, static_cast<size_t>(kLookAheadSeconds * rate_));
  delay_.assign(lookAhead * channels_, 0.0f);
  need_.assign(lookAhead, 1.0f);
  frame_.assign(channels_, 0.0f);
  leaving_.assign(channels_, 0.0f);
}

Mixer::Voice& Mixer::freeSlot(float volume, bool loop, unsigned long ticket, int& slot) {
  auto free =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy(); });
  // Slots are reused before the list grows and are never removed, so the index a caller holds
  // stays valid. The returned reference does not survive a later insertion.
  if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
  slot = static_cast<int>(free - voices_.begin());
  *free = Voice{};
  free->volume = free->target = std::clamp(volume, 0.0f, 1.0f);
  free->loop = loop;
  free->ticket = ticket;
  return *free;
}

int Mixer::play(std::shared_ptr<const Samples> samples, float volume, bool loop,
                unsigned long ticket) {
  // mixFrame steps through samples by channels_ and reads before it checks the end, so another
  // channel count or an empty sound must not get in.
  if (!samples || samples->channels != channels_ || samples->frames() == 0) return -1;
  std::lock_guard lock(mutex_);
  int slot = -1;
  freeSlot(volume, loop, ticket, slot).samples = std::move(samples);
  return slot;
}

int Mixer::playStream(std::unique_ptr<SampleStream> stream, float volume, bool loop,
                      unsigned long ticket) {
  if (!stream) return -1;
  std::lock_guard lock(mutex_);
  int slot = -1;
  Voice& v = freeSlot(volume, loop, ticket, slot);
  v.stream = std::move(stream);
  v.buffer.resize(kStreamFrames * channels_);
  return slot;
}

bool Mixer::refill(Voice& v) {
  v.pos = 0;
  v.buffered = v.stream->read(v.buffer.data(), kStreamFrames);
  // A loop that runs dry is rewound and read once more. If that gives nothing either, the voice
  // ends instead of retrying forever.
  if (v.buffered == 0 && v.loop) {
    v.stream->rewind();
    v.buffered = v.stream->read(v.buffer.data(), kStreamFrames);
  }
  return v.buffered > 0;
}

void Mixer::stop(int slot, unsigned long ticket) {
  std::lock_guard lock(mutex_);
  if (slot >= 0 && slot < static_cast<int>(voices_.size()) && voices_[slot].ticket == ticket)
    voices_[slot] = Voice{};
}

void Mixer::setVolume(int slot, unsigned long ticket, float volume) {
  std::lock_guard lock(mutex_);
  if (slot >= 0 && slot < static_cast<int>(voices_.size()) && voices_[slot].ticket == ticket)
    voices_[slot].target = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::setGain(float gain) {
  std::lock_guard lock(mutex_);
  gainTarget_ = std::clamp(gain, 0.0f, 1.0f);
}

void Mixer::pause(float seconds) {
  std::lock_guard lock(mutex_);
  if (seconds <= 0) {
    fade_ = 0;
    holding_ = true;
  }
  // The step is per frame: 0.5 s at 44100 Hz gives -1/22050. render sets holding_ once the fade
  // reaches zero.
  fadeStep_ = seconds > 0 ? -1.0f / (seconds * rate_) : 0;
}

void Mixer::resume(float seconds) {
  std::lock_guard lock(mutex_);
  holding_ = false;
  if (seconds <= 0) fade_ = 1;
  fadeStep_ = seconds > 0 ? 1.0f / (seconds * rate_) : 0;
}

float Mixer::fade() const {
  std::lock_guard lock(mutex_);
  return fade_;
}

MixMeter Mixer::meter() const {
  std::lock_guard lock(mutex_);
  return meter_;
}

void Mixer::mixFrame(float* frame) {
  std::fill(frame, frame + channels_, 0.0f);
  for (Voice& v : voices_) {
    if (!v.busy()) continue;
    if (v.stream && v.pos == v.buffered && !refill(v)) {
      v = Voice{};  // the stream has ended: the slot is free again
      continue;
    }
    // min and max stop the glide exactly at the target, so it cannot swing around it.
    if (v.volume < v.target) v.volume = std::min(v.target, v.volume + volumeStep_);
    if (v.volume > v.target) v.volume = std::max(v.target, v.volume - volumeStep_);
    const int16_t* s = (v.stream ? v.buffer.data() : v.samples->data.data()) + v.pos * channels_;
    const float scale = v.volume / 32768.0f;
    for (int c = 0; c < channels_; ++c) frame[c] += s[c] * scale;
    if (v.stream) {
      ++v.pos;  // the next buffer is decoded when the frame after this one needs it
      continue;
    }
    if (++v.pos < v.samples->frames()) continue;
    if (v.loop)
      v.pos = 0;
    else
      v = Voice{};  // the slot is free again
  }
}

// Each frame in the look-ahead that is too loud asks for its gain, reached along a straight
// line from 1 when it entered to its need when it leaves; the gain is the least of those asks
// and of the release from the last gain, so no frame ever leaves above the ceiling.
float Mixer::limiterGain() {
  // The gain recovers by at most one release step per frame, but may fall as far as the asks below
  // demand.
  float g = std::min(1.0f, limit_ + releaseStep_);
  if (pending_ == 0) return g;
  const size_t n = need_.size();
  for (size_t d = 1; d <= n; ++d) {
    const float need = need_[(at_ + d) % n];
    // d counts frames until that one leaves, and d = n is the newest. With n = 4 and a need of
    // 0.6, the asks run 1, 0.9, 0.8 and 0.7 as it moves up, and render applies the 0.6 when it
    // leaves.
    if (need < 1) g = std::min(g, need + (1 - need) * static_cast<float>(d) / n);
  }
  return g;
}

void Mixer::render(int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  std::vector<float>& frame = frame_;
  const size_t n = need_.size();
  for (int i = 0; i < frames; ++i) {
    // While held, voices keep their positions, but silence still enters the ring so that the
    // frames already in it play out.
    if (holding_)
      std::fill(frame.begin(), frame.end(), 0.0f);
    else
      mixFrame(frame.data());
    // The master volume and the fade glide, so neither a switch nor a pause clicks.
    if (gain_ < gainTarget_) gain_ = std::min(gainTarget_, gain_ + gainStep_);
    if (gain_ > gainTarget_) gain_ = std::max(gainTarget_, gain_ - gainStep_);
    fade_ = std::clamp(fade_ + fadeStep_, 0.0f, 1.0f);
    if (fadeStep_ < 0 && fade_ <= 0) holding_ = true;
    const float bus = kHeadroom * gain_ * fade_;
    float peak = 0;
    for (float& x : frame) {
      // Measured without the headroom, to count the samples that a plain sum would have clipped.
      if (std::fabs(x * gain_ * fade_) > 1) ++meter_.bareOvers;
      x *= bus;
      peak = std::max(peak, std::fabs(x));
      if (std::fabs(x) > 1) ++meter_.overs;
    }
    meter_.peakBefore = std::max(meter_.peakBefore, peak);

    // The frame leaving the look-ahead makes room for the new one.
    float* slot = &delay_[at_ * channels_];
    const float leavingNeed = need_[at_];
    std::copy(slot, slot + channels_, leaving_.begin());
    // pending_ must equal the number of needs below 1, because limiterGain skips its scan at zero;
    // so it is adjusted for both the old and the new entry.
    if (leavingNeed < 1) --pending_;
    std::copy(frame.begin(), frame.end(), slot);
    // A peak of twice the ceiling needs a gain of 0.5.
    need_[at_] = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (need_[at_] < 1) ++pending_;
    // The leaving frame's need has just been overwritten in the ring, so it is applied from the
    // saved copy.
    const float g = std::min(limiterGain(), leavingNeed);
    limit_ = g;
    at_ = (at_ + 1) % n;

    for (int c = 0; c < channels_; ++c) {
      const float y = leaving_[c] * g;
      const long v = std::lround(y * 32767.0f);
      const int16_t s = static_cast<int16_t>(std::clamp(v, -32768L, 32767L));
      if (s >= 32767 || s <= -32767) ++meter_.clipped;
      meter_.peakAfter = std::max(meter_.peakAfter, std::fabs(y));
      out[i * channels_ + c] = s;
    }
    ++meter_.frames;
  }
}

}  // namespace plat
