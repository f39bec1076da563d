/*
 * Applies kAspect once, to whichever camera is main at the call.
 */
#include "shell/base/SceneCamera.h"

#include "platform/view/Camera.h"

namespace scene_camera {

void setAspect() {
  if (plat::Camera* main = plat::Camera::main()) main->aspect = kAspect;
}

}  // namespace scene_camera
