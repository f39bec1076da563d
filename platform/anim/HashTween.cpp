/*
 * Turns named settings into a configured tween. Each entry point picks the tween kind and the name
 * of its whole-vector setting, then make() adds the tween to the current World's service and fills
 * in its fields, some of them directly as a friend. Nothing of the object's placement is read
 * here; the tween takes its start values later, when it begins.
 */
#include "platform/anim/HashTween.h"

#include "platform/anim/FoldName.h"

namespace plat {

namespace {

void complain(Object* o, const std::string& what) {
  World& world = o ? o->world() : World::current();
  world.log.write((o ? o->name : std::string("?")) + ": " + what);
}

}  // namespace

Tween& HashTween::moveTo(Object* o, const TweenArgs& args) {
  bool local = args.flag("islocal").value_or(false);
  return make(local ? Tween::Kind::MoveLocal : Tween::Kind::Move, "position", o, args);
}

Tween& HashTween::scaleTo(Object* o, const TweenArgs& args) {
  return make(Tween::Kind::Scale, "scale", o, args);
}

Tween& HashTween::rotateTo(Object* o, const TweenArgs& args) {
  bool local = args.flag("islocal").value_or(false);
  Tween& t = make(local ? Tween::Kind::RotateLocal : Tween::Kind::Rotate, "rotation", o, args);
  // Setting this after make() is early enough: the rule is first read in begin(), which runs when
  // the tween is stepped.
  t.angleRule_ = true;
  return t;
}

Tween& HashTween::make(Tween::Kind kind, const char* whole, Object* o, const TweenArgs& args) {
  Tween& t = tweens().add(kind, o, args.number("time").value_or(kDefaultTime));
  Vec3 target;
  unsigned char axes = 0;
  // The whole vector goes first so that a single axis can override it: position {1, 2, 3} with y 9
  // aims at {1, 9, 3}.
  if (auto v = args.vector(whole)) target = *v, axes = 7;
  if (auto x = args.number("x")) target.x = *x, axes |= 1;
  if (auto y = args.number("y")) target.y = *y, axes |= 2;
  if (auto z = args.number("z")) target.z = *z, axes |= 4;
  t.aim(target);
  t.axes_ = axes;
  // A zero or negative speed is ignored and the time stands.
  if (auto speed = args.number("speed"); speed && *speed > 0) t.setup_->speed_ = *speed;
  if (auto delay = args.number("delay")) t.delay(*delay);

  t.ease(kDefaultEase);
  if (auto name = args.text("easetype")) {
    if (auto e = easeFromName(*name))
      t.ease(*e);
    else
      complain(o, "unknown easetype \"" + *name + "\"");
  }
  if (auto loop = args.text("looptype")) {
    std::string k = foldName(*loop);
    if (k == "loop" || k == "restart")
      t.repeat(-1, LoopKind::Restart);
    else if (k == "pingpong")
      t.repeat(-1, LoopKind::PingPong);
    else if (k != "none")
      complain(o, "unknown looptype \"" + *loop + "\"");
  }
  if (auto op = args.text("oncomplete"); op && !op->empty()) {
    t.setup_->message_ = *op;
    Object* receiver = args.object("oncompletetarget");
    t.setup_->messageTarget_ = receiver ? receiver : o;
  }
  return t;
}

}  // namespace plat
