#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Playing length of a sound file, read from its headers without decoding, so the real and
// the silent backend agree to the sample. nullopt when the bytes are not a readable file of
// that kind.

// RIFF/WAVE: the data chunk's size over the block size and sample rate of the fmt chunk.
std::optional<double> wavLength(std::string_view bytes);
// Ogg Vorbis: the last page's granule position (samples) over the identification header's
// sample rate.
std::optional<double> oggLength(std::string_view bytes);
// Either kind, told apart by the file's first bytes.
std::optional<double> soundLength(std::string_view bytes);
// Measures the file at `file` from its first and last bytes; nullopt when it cannot be read
// or measured.
std::optional<double> soundFileLength(const std::string& file);
// Up to `count` bytes of `file` from byte `at` (fewer at its end, none when it cannot be read).
std::string readFileBytes(const std::string& file, uint64_t at, uint64_t count);

}  // namespace plat
