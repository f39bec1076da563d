/*
 * Streams 16-bit samples to disk behind a header that is written twice: open puts it down with
 * placeholder sizes, append adds samples and counts frames, and close seeks back to write it again
 * with the real sizes. Both passes must write the same number of bytes, or the second would run
 * into the samples.
 */
#include "platform/audio/WavWriter.h"

#include <limits>

namespace plat {

namespace {
void le(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

bool WavWriter::open(const std::string& path, int rate, int channels) {
  // Finishes a file still open while its rate, channels and frame count are still here for its
  // header.
  close();
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) return false;
  rate_ = rate;
  channels_ = channels;
  frames_ = 0;
  writeHeader(std::numeric_limits<uint32_t>::max());  // open until closed
  return static_cast<bool>(out_);
}

void WavWriter::writeHeader(uint32_t dataBytes) {
  const uint32_t blockAlign = static_cast<uint32_t>(channels_) * 2;
  out_.write("RIFF", 4);
  // The placeholder stays as it is, since adding 36 would wrap; 3 stereo frames give 12 data bytes
  // and 48 here.
  le(out_, dataBytes == std::numeric_limits<uint32_t>::max() ? dataBytes : 36 + dataBytes, 4);
  out_.write("WAVEfmt ", 8);
  le(out_, 16, 4);
  le(out_, 1, 2);  // PCM
  le(out_, static_cast<uint32_t>(channels_), 2);
  le(out_, static_cast<uint32_t>(rate_), 4);
  le(out_, static_cast<uint32_t>(rate_) * blockAlign, 4);
  le(out_, blockAlign, 2);
  le(out_, 16, 2);
  out_.write("data", 4);
  le(out_, dataBytes, 4);
}

void WavWriter::append(const int16_t* frames, size_t count) {
  if (!out_.is_open()) return;
  // `count` is in frames, so stereo reads two samples for each.
  for (size_t i = 0; i < count * channels_; ++i) le(out_, static_cast<uint16_t>(frames[i]), 2);
  frames_ += count;
}

void WavWriter::close() {
  if (!out_.is_open()) return;
  const uint64_t bytes = frames_ * channels_ * 2;
  out_.seekp(0);
  writeHeader(bytes > std::numeric_limits<uint32_t>::max() - 36
                  ? std::numeric_limits<uint32_t>::max()
                  : static_cast<uint32_t>(bytes));
  out_.close();
}

}  // namespace plat
