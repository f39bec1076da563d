#pragma once
#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace plat {

// An Ogg Vorbis file decoded as it plays, converted to `rate` and `channels` (the mixer's).
// Shares the file's bytes with every other voice of the same clip. Its headers are read when
// it is first played (where the sound device plays it: a tune that starts with a scene costs
// the scene nothing); bytes that cannot be decoded play as a sound that has ended.
std::unique_ptr<SampleStream> openVorbisStream(std::shared_ptr<const std::string> bytes, int rate,
                                               int channels);

}  // namespace plat
