#pragma once
#include <string>

#include "platform/core/World.h"

// Components call their station back through the controller on its scene object.
namespace station {

// The controller of type T on the active object `objectName`, or nullptr.
template <class T>
T* controller(const std::string& objectName) {
  plat::Object* o = plat::find(objectName);
  return o ? o->get<T>() : nullptr;
}
// The same on the object named like the controller's type ("TruckSide", "Engine", ...).
template <class T>
T* controller() {
  return controller<T>(T::typeInfo().name);
}

}  // namespace station
