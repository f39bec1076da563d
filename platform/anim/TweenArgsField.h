#pragma once
#include "platform/anim/TweenArgs.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// Hash-table tween settings as scene data, for components that issue a tween the scene
// configures: {"y": 5, "time": 0.5, "easetype": "easeOutElastic", "looptype": "pingPong",
// "islocal": true, "oncomplete": "nextBtnfalse", "oncompletetarget": "Objs"}. The names are
// HashTween's (HashTween.h), in any case; an unknown name, a value of the wrong kind, an
// unknown ease or loop kind, or a target that is no object of the file is a load error.
template <>
struct FieldCodec<TweenArgs> {
  static std::string read(TweenArgs& v, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json write(const TweenArgs& v);
};

}  // namespace plat
