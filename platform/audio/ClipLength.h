#pragma once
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
// Reads the file at `file` and measures it; nullopt when it cannot be read or measured.
std::optional<double> soundFileLength(const std::string& file);

}  // namespace plat
