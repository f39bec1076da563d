#include "platform/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace plat {

namespace {

uint64_t readLE(std::string_view b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// `b` holds the file's first bytes (at least its chunks before the data), `fileSize` its size.
std::optional<double> wavLengthOf(std::string_view b, uint64_t fileSize) {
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
      uint64_t available = fileSize - body;
      if (size > available) size = available;
      return static_cast<double>(size / blockAlign) / static_cast<double>(rate);
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

// The identification header's sample rate, from the file's first page: header of 27 bytes
// plus the segment table, then the packet: type 1, "vorbis", version (4 bytes), channels (1),
// sample rate (4).
std::optional<uint64_t> oggRate(std::string_view head) {
  if (head.size() < 28 || head.substr(0, 4) != "OggS") return std::nullopt;
  size_t segments = static_cast<unsigned char>(head[26]);
  size_t packet = 27 + segments;
  if (packet + 16 > head.size() || head[packet] != 1 || head.substr(packet + 1, 6) != "vorbis")
    return std::nullopt;
  uint64_t rate = readLE(head, packet + 12, 4);
  if (rate == 0) return std::nullopt;
  return rate;
}

// The position of the stream's last sample: the last page in `tail` (the file's last bytes)
// that closes a packet carries it.
std::optional<uint64_t> oggLastGranule(std::string_view tail) {
  for (size_t at = tail.rfind("OggS"); at != std::string_view::npos && at > 0;
       at = tail.rfind("OggS", at - 1)) {
    if (at + 14 > tail.size()) continue;
    uint64_t granule = readLE(tail, at + 6, 8);
    if (granule == UINT64_MAX) continue;  // no packet ends on this page
    return granule;
  }
  return std::nullopt;
}

std::optional<double> oggLengthOf(std::string_view head, std::string_view tail) {
  const auto rate = oggRate(head);
  const auto granule = rate ? oggLastGranule(tail) : std::nullopt;
  if (!granule) return std::nullopt;
  return static_cast<double>(*granule) / static_cast<double>(*rate);
}

}  // namespace

std::optional<double> wavLength(std::string_view b) {
  return wavLengthOf(b, b.size());
}

std::optional<double> oggLength(std::string_view b) {
  return oggLengthOf(b, b);
}

std::optional<double> soundLength(std::string_view bytes) {
  if (bytes.substr(0, 4) == "RIFF") return wavLength(bytes);
  if (bytes.substr(0, 4) == "OggS") return oggLength(bytes);
  return std::nullopt;
}

std::string readFileBytes(const std::string& file, uint64_t at, uint64_t count) {
  std::string bytes;
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(file, ec);
  if (ec || at >= size) return bytes;
  std::ifstream in(file, std::ios::binary);
  if (!in || !in.seekg(static_cast<std::streamoff>(at))) return bytes;
  bytes.resize(static_cast<size_t>(std::min(count, size - at)));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

std::optional<double> soundFileLength(const std::string& file) {
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  // The headers lie in the first bytes, an Ogg file's last page (at most 65,307 bytes) in its
  // last: a long tune is not read whole to be measured.
  constexpr uint64_t kPart = 64 * 1024;
  if (size <= 2 * kPart) return soundLength(readFileBytes(file, 0, size));
  const std::string head = readFileBytes(file, 0, kPart);
  if (head.substr(0, 4) == "RIFF") return wavLengthOf(head, size);
  if (head.substr(0, 4) == "OggS")
    return oggLengthOf(head, readFileBytes(file, size - kPart, kPart));
  return std::nullopt;
}

}  // namespace plat
