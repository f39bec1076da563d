#include "platform/anim/Tweens.h"

namespace plat {

void Tweens::advance(float) {}

}  // namespace plat
