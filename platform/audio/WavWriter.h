#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace plat {

// Writes 16-bit PCM frames into a WAV file as they come; the header's sizes are filled in
// when it closes (a file cut short still reads: its data runs to the end).
class WavWriter {
 public:
  ~WavWriter() { close(); }
  // Starts `path` afresh; false when it cannot be written.
  bool open(const std::string& path, int rate, int channels);
  void append(const int16_t* frames, size_t count);
  void close();
  bool isOpen() const { return out_.is_open(); }
  uint64_t frames() const { return frames_; }

 private:
  void writeHeader(uint32_t dataBytes);
  std::ofstream out_;
  int rate_ = 0, channels_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace plat
