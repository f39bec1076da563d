#pragma once

// Every scene is drawn at width : height 3 : 2, whatever the screen, with bars beside or
// above it. Each scene's controller sets it on the main camera as its scene starts; the scene
// files leave it to them.
namespace scene_camera {

constexpr float kAspect = 1.5f;

// Sets the main camera's aspect to kAspect; does nothing without a main camera.
void setAspect();

}  // namespace scene_camera
