#include "platform/audio/ClipLength.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace plat {

namespace {

uint64_t readLE(std::string_view b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

}  // namespace

std::optional<double> wavLength(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  uint64_t rate = 0, blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    uint64_t size = readLE(b, at + 4, 4);
    size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      rate = readLE(b, body + 4, 4);
      blockAlign = readLE(b, body + 12, 2);
    } else if (id == "data") {
      if (rate == 0 || blockAlign == 0) return std::nullopt;
      // A writer that could not seek back leaves the size open; the rest of the file is data.
      uint64_t available = b.size() - body;
      if (size > available) size = available;
      return static_cast<double>(size / blockAlign) / static_cast<double>(rate);
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

std::optional<double> oggLength(std::string_view b) {
  // First page: header of 27 bytes plus the segment table, then the Vorbis identification
  // packet: type 1, "vorbis", version (4 bytes), channels (1), sample rate (4).
  if (b.size() < 28 || b.substr(0, 4) != "OggS") return std::nullopt;
  size_t segments = static_cast<unsigned char>(b[26]);
  size_t packet = 27 + segments;
  if (packet + 16 > b.size() || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis")
    return std::nullopt;
  uint64_t rate = readLE(b, packet + 12, 4);
  if (rate == 0) return std::nullopt;
  // The last page that closes a packet carries the position of the stream's last sample.
  for (size_t at = b.rfind("OggS"); at != std::string_view::npos && at > 0;
       at = b.rfind("OggS", at - 1)) {
    if (at + 14 > b.size()) continue;
    uint64_t granule = readLE(b, at + 6, 8);
    if (granule == UINT64_MAX) continue;  // no packet ends on this page
    return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return std::nullopt;
}

std::optional<double> soundLength(std::string_view bytes) {
  if (bytes.substr(0, 4) == "RIFF") return wavLength(bytes);
  if (bytes.substr(0, 4) == "OggS") return oggLength(bytes);
  return std::nullopt;
}

std::optional<double> soundFileLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return soundLength(bytes);
}

}  // namespace plat
