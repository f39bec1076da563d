/*
 * Defines the one journal that all Recorders append to, and registers Recorder's fields and
 * operations by name.
 */
#include "tests/support/TestComponents.h"
#include "platform/core/TypeBuilder.h"

namespace testing_support {

// Entries outlive the Recorder that wrote them, so "destroy" can still be read afterwards.
std::vector<std::string> Recorder::journal;

PLAT_DEFINE_TYPE(Recorder, t.field("label", &Recorder::label)
                               .field("count", &Recorder::count)
                               .field("other", &Recorder::other)
                               .field("peer", &Recorder::peer)
                               .field("peers", &Recorder::peers)
                               .op("ping", &Recorder::ping)
                               .op("pingWith", &Recorder::pingWith))

}  // namespace testing_support
