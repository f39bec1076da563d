#pragma once
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The loading screen that the chassis, interior and decoration stations show while they
// start: a cover (`loadingscene`) and a progress bar (`bar`, the object named "bar", whose
// sprite is drawn at an explicit size). The bar grows 1.5 units per second of frame time up to
// 7.64 units; on the first frame after that the station's end actions run once and the cover
// hides. The cover does not delay anything else the station starts.
class LoadingStation : public plat::Component {
 public:
  plat::Handle<plat::Object> loadingscene;
  plat::Handle<plat::Object> bar;

  // The bar's full width, its height and its growth per second; the bar's frame is drawn
  // around the first two (the layout test checks the scenes' layouts against them).
  static constexpr float kBarFull = 7.64f;
  static constexpr float kBarHeight = 0.31f;
  static constexpr float kBarSpeed = 1.5f;

 protected:
  // Resets the bar to zero width, shows the cover and starts the progress.
  void startLoading();
  // One frame of progress; on the frame the loading ends runs `endActions`, then hides the
  // cover. Does nothing while no loading runs.
  void advanceLoading(const std::function<void()>& endActions);
  bool loading() const { return ok; }

 private:
  bool ok = false;
};

// The common ending of every station: "next" springs up to `scale` over 0.7 s (out-elastic)
// while the particle effect and the sound of "stars" play.
void revealNextButton(plat::Vec3 scale = {1, 1, 1});
