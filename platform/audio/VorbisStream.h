#pragma once
#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace plat {

// An Ogg Vorbis file decoded as it plays, converted to `rate` and `channels` (the mixer's).
// Shares the file's bytes with every other voice of the same clip. nullptr when the bytes are
// not a Vorbis stream that can be decoded.
std::unique_ptr<SampleStream> openVorbisStream(std::shared_ptr<const std::string> bytes, int rate,
                                               int channels);

}  // namespace plat
