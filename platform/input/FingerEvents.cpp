#include "platform/input/FingerEvents.h"

namespace plat {

void FingerEvents::dispatch() {}

}  // namespace plat
