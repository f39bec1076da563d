#include "platform/audio/VorbisStream.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// The decoder's declarations only: the browser build links the decoder SDL_mixer brings, the
// desktop build Debian's libstb.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#ifdef __EMSCRIPTEN__
// SDL_mixer's copy of the decoder reads through SDL_RWops (its memory reader is cut out).
extern "C" stb_vorbis* stb_vorbis_open_rwops(SDL_RWops* rwops, int close_on_free, int* error,
                                             const stb_vorbis_alloc* alloc);
#endif

namespace plat {

namespace {

class VorbisStream : public SampleStream {
 public:
  VorbisStream(std::shared_ptr<const std::string> bytes, int rate, int channels)
      : bytes_(std::move(bytes)), rate_(rate), channels_(channels) {}
  ~VorbisStream() override {
    if (convert_) SDL_FreeAudioStream(convert_);
    if (decoder_) stb_vorbis_close(decoder_);
  }

  size_t read(int16_t* out, size_t frames) override {
    if (!opened()) return 0;
    if (!convert_) return decode(out, frames);
    const int frameBytes = static_cast<int>(sizeof(int16_t)) * channels_;
    while (SDL_AudioStreamAvailable(convert_) < static_cast<int>(frames) * frameBytes && !flushed_)
      decodeIntoConversion();
    // The converter holds back a few frames that only silence after them pushes out: as many
    // frames as the source's length at the mixer's rate, no more.
    if (flushed_)
      frames = framesOut_ < lengthOut_ ? std::min<uint64_t>(frames, lengthOut_ - framesOut_) : 0;
    const int bytes = SDL_AudioStreamGet(convert_, out, static_cast<int>(frames) * frameBytes);
    const size_t got = bytes > 0 ? static_cast<size_t>(bytes / frameBytes) : 0;
    framesOut_ += got;
    return got;
  }

  void rewind() override {
    if (!opened()) return;
    stb_vorbis_seek_start(decoder_);
    if (convert_) SDL_AudioStreamClear(convert_);
    flushed_ = false;
    framesIn_ = framesOut_ = 0;
  }

 private:
  static constexpr size_t kDecodeFrames = 1024;
  // Reading the headers (the code books) takes a while: not before the sound is first heard.
  // False when the bytes cannot be decoded.
  bool opened() {
    if (decoder_ || broken_) return !broken_;
    int error = 0;
#ifdef __EMSCRIPTEN__
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    decoder_ = rw ? stb_vorbis_open_rwops(rw, 1, &error, nullptr) : nullptr;
#else
    decoder_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes_->data()),
                                      static_cast<int>(bytes_->size()), &error, nullptr);
#endif
    if (!decoder_) return !(broken_ = true);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    sourceChannels_ = info.channels;
    sourceRate_ = static_cast<int>(info.sample_rate);
    if (sourceChannels_ <= 0 || sourceRate_ <= 0) return !(broken_ = true);
    if (sourceRate_ != rate_ || sourceChannels_ != channels_) {
      convert_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sourceChannels_), sourceRate_,
                                    AUDIO_S16SYS, static_cast<Uint8>(channels_), rate_);
      broken_ = !convert_;
    }
    return !broken_;
  }
  // Frames of the file as it is, into `out` (its own channel count).
  size_t decodeSource(int16_t* out, size_t frames) {
    return static_cast<size_t>(stb_vorbis_get_samples_short_interleaved(
        decoder_, sourceChannels_, out, static_cast<int>(frames) * sourceChannels_));
  }
  // The next frames of the file into the converter; at its end, silence behind them.
  void decodeIntoConversion() {
    decoded_.assign(kDecodeFrames * static_cast<size_t>(sourceChannels_), 0);
    const size_t got = decodeSource(decoded_.data(), kDecodeFrames);
    framesIn_ += got;
    if (got > 0) {
      SDL_AudioStreamPut(convert_, decoded_.data(),
                         static_cast<int>(got * sizeof(int16_t)) * sourceChannels_);
      return;
    }
    flushed_ = true;
    lengthOut_ = framesIn_ * static_cast<uint64_t>(rate_) / static_cast<uint64_t>(sourceRate_);
    std::fill(decoded_.begin(), decoded_.end(), 0);
    SDL_AudioStreamPut(convert_, decoded_.data(),
                       static_cast<int>(decoded_.size() * sizeof(int16_t)));
    SDL_AudioStreamFlush(convert_);
  }
  // The file already has the mixer's rate and channels: straight into `out`.
  size_t decode(int16_t* out, size_t frames) {
    size_t done = 0;
    while (done < frames) {
      const size_t got = decodeSource(out + done * channels_, frames - done);
      if (got == 0) break;
      done += got;
    }
    return done;
  }

  std::shared_ptr<const std::string> bytes_;  // the decoder reads from them
  stb_vorbis* decoder_ = nullptr;
  int rate_, channels_;
  int sourceRate_ = 0, sourceChannels_ = 0;
  bool broken_ = false;  // not a Vorbis stream, or the conversion it needs cannot be made
  SDL_AudioStream* convert_ = nullptr;
  std::vector<int16_t> decoded_;
  bool flushed_ = false;  // the whole file is in the converter
  uint64_t framesIn_ = 0, framesOut_ = 0, lengthOut_ = 0;
};

}  // namespace

std::unique_ptr<SampleStream> openVorbisStream(std::shared_ptr<const std::string> bytes, int rate,
                                               int channels) {
  if (!bytes) return nullptr;
  return std::make_unique<VorbisStream>(std::move(bytes), rate, channels);
}

}  // namespace plat
