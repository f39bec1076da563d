#include "platform/physics/Physics.h"

namespace plat {

void Physics::fixedStep() {}

}  // namespace plat
