/*
 * Carries an object's position, rotation or scale, a sprite's colour or a plain number from a
 * start to a target over time. Tweens::add() creates each tween, and advance() walks the list
 * calling step(), which uses up the delay, takes the start values in begin() and then shows eased
 * values through showAt(), or the final one through finishAt(). Finishing, cancelling and dropping
 * only set a flag; compact() frees the flagged tweens, but not while advance() is walking the
 * list, since callbacks may change tweens during that walk.
 */
#include "platform/anim/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Prefetch.h"
#include "platform/render/Sprite.h"

namespace plat {

namespace {

// How many tweens ahead advance() asks for the object a tween moves.
constexpr size_t kLookAhead = 12;

// Time within this much of a repetition's end counts as its end (summed frame times drift).
constexpr double kEndSlack = 1e-6;

// Exact at both ends, and exact all the way when a == b.
float mix(float a, float b, float e) {
  return e == 1 ? b : a + (b - a) * e;
}

// Into (-180, 180].
float wrap180(float deg) {
  // remainder() gives -180 to 180 with both ends possible: 270 becomes -90, while 540 becomes -180
  // and is then turned into 180.
  float r = std::remainder(deg, 360.0f);
  return r == -180 ? 180 : r;
}

}  // namespace

// --- configuration ---

Tween& Tween::ease(Ease e) {
  ease_ = e;
  return *this;
}

Tween& Tween::delay(float seconds) {
  setup_->delay_ = std::max(0.0f, seconds);
  // Once the tween has started, a new delay is only stored, for restart() to use.
  if (!started_) delayLeft_ = setup_->delay_;
  return *this;
}

Tween& Tween::repeat(int count, LoopKind kind) {
  // Any negative count means endless, and 0 is raised to one repetition.
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopKind_ = kind;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  setup_->onComplete_ = std::move(fn);
  return *this;
}

void Tween::cancel() {
  // The entry stays in the list until compact(), so a callback may cancel a tween while advance()
  // is walking.
  finished_ = true;
}

Tween& Tween::aim(Vec3 v) {
  setup_->target_ = {{v.x, v.y, v.z, 0}};
  return *this;
}

// --- running ---

bool Tween::movesObject() const {
  return kind_ != Kind::Color && kind_ != Kind::Value;
}

// Needs a live object. advance() drops tweens with expired handles before stepping them, and
// restart() compares the handle with its object first.
Vec3 Tween::readVec() const {
  const Object* o = object_.get();
  switch (kind_) {
    case Kind::Move:
      return o->position();
    case Kind::MoveLocal:
      return o->localPosition;
    case Kind::Rotate:
      return o->rotation();
    case Kind::RotateLocal:
    case Kind::RotateAdd:
      return o->localRotation;
    case Kind::Scale:
      return o->localScale;
    default:
      return {};
  }
}

Tween::Values Tween::read() const {
  if (kind_ == Kind::Color) {
    Color c = sprite_->color;
    return {{c.r, c.g, c.b, c.a}};
  }
  if (kind_ == Kind::Value) return {{setup_->valueFrom_, 0, 0, 0}};
  Vec3 v = readVec();
  return {{v.x, v.y, v.z, 0}};
}

// Axes left out are read afresh at each write, so one tween of x and another of y can run on the
// same object without undoing each other.
void Tween::place(Vec3 v) {
  if (axes_ != 7) {  // axes not asked for keep whatever they have now
    Vec3 now = readVec();
    if (!(axes_ & 1)) v.x = now.x;
    if (!(axes_ & 2)) v.y = now.y;
    if (!(axes_ & 4)) v.z = now.z;
  }
  Object* o = object_.get();
  switch (kind_) {
    case Kind::Move:
      o->setPosition(v);
      break;
    case Kind::MoveLocal:
      o->localPosition = v;
      break;
    case Kind::Rotate:
      o->setRotation(v);
      break;
    case Kind::RotateLocal:
    case Kind::RotateAdd:
      o->localRotation = v;
      break;
    case Kind::Scale:
      o->localScale = v;
      break;
    default:
      break;
  }
}

void Tween::write(const Values& v) {
  if (kind_ == Kind::Color) {
    sprite_->color = {v.v[0], v.v[1], v.v[2], v.v[3]};
  } else if (kind_ == Kind::Value) {
    if (setup_->setter_) setup_->setter_(v.v[0]);
  } else {
    place({v.v[0], v.v[1], v.v[2]});
  }
}

void Tween::show(float e) {
  const float* a = from_.v;
  const float* b = to_.v;
  // Written straight to the target: a round trip through Values costs as much as the rest.
  if (kind_ == Kind::Color) {
    sprite_->color = {mix(a[0], b[0], e), mix(a[1], b[1], e), mix(a[2], b[2], e),
                      mix(a[3], b[3], e)};
  } else if (kind_ == Kind::Value) {
    if (setup_->setter_) setup_->setter_(mix(a[0], b[0], e));
  } else {
    place({mix(a[0], b[0], e), mix(a[1], b[1], e), mix(a[2], b[2], e)});
  }
}

// Runs once per tween; restart() reuses the start kept in origin_ instead of reading the object
// again. An axis left out keeps end equal to start, so its step is 0 and it adds nothing to the
// distance.
void Tween::begin() {
  Values now = read(), end = now;
  int channels = kind_ == Kind::Color ? 4 : kind_ == Kind::Value ? 1 : 3;
  for (int i = 0; i < channels; ++i) {
    if (movesObject() && !(axes_ >> i & 1)) continue;
    float s = now.v[i], t = setup_->target_.v[i];
    if (kind_ == Kind::RotateAdd) {
      t = s + t;
    } else if (isRotation() && angleRule_) {
      // The start angle as read in [0, 360); the target moves by one turn at most.
      s = now.v[i] = s - 360.0f * std::floor(s / 360.0f);
      if (t < s - 180) t += 360;
      if (t > s + 180) t -= 360;
    } else if (isRotation()) {
      // Takes the shortest way by moving the target, not the start: from 350 to 10 the remainder
      // of -340 is 20, so the tween runs from 350 to 370.
      t = s + std::remainder(t - s, 360.0f);
    }
    end.v[i] = t;
  }
  setup_->origin_ = now;
  float dist2 = 0;
  for (int i = 0; i < 4; ++i) {
    setup_->step_.v[i] = end.v[i] - now.v[i];
    dist2 += setup_->step_.v[i] * setup_->step_.v[i];
  }
  // For example, 3 along x and 4 along y at speed 10 is a distance of 5 and takes 0.5 seconds. A
  // tween already at its target gets duration 0, which step() handles apart.
  if (setup_->speed_ > 0) duration_ = std::sqrt(dist2) / setup_->speed_;
  started_ = true;
  loopsDone_ = 0;
  elapsed_ = 0;
  enterRepetition(0);
}

void Tween::enterRepetition(int n) {
  // Every repetition but an incremental one runs between the first one's ends, already here.
  if (n > 0 && loopKind_ != LoopKind::Incremental) return;
  bool turns = isRotation() || kind_ == Kind::RotateAdd;
  for (int i = 0; i < 4; ++i) {
    double start = setup_->origin_.v[i];
    if (loopKind_ == LoopKind::Incremental && n > 0 && setup_->step_.v[i] != 0) {
      // Computed from the first start instead of added up, so rounding does not build up: with
      // origin 0 and step 10, repetition 2 runs from 20 to 30.
      start += static_cast<double>(setup_->step_.v[i]) * n;
      if (turns) start = std::fmod(start, 360.0);  // whole turns change nothing; keeps precision
    }
    from_.v[i] = static_cast<float>(start);
    to_.v[i] = static_cast<float>(start + setup_->step_.v[i]);
  }
}

void Tween::showAt(double progress) {
  // Odd repetitions of a ping-pong run backwards between the same ends: progress 0.25 is eased as
  // 0.75, so the way back retraces the way out.
  bool back = loopKind_ == LoopKind::PingPong && (loopsDone_ & 1);
  float p = static_cast<float>(back ? 1 - progress : progress);
  show(progress >= 1 ? (back ? 0.0f : 1.0f) : applyEase(ease_, p));
}

// The index counts from 0, so three repetitions end with 2. Going straight to the last one gives
// the right end even when a long frame skips several; a ping-pong of two repetitions ends at its
// start value.
void Tween::finishAt(int last) {
  loopsDone_ = last;
  enterRepetition(last);
  bool forward = !(loopKind_ == LoopKind::PingPong && (last & 1));
  Values v = forward ? to_ : from_;
  // begin() may have shifted the target by whole turns, so the tidy angle is written at the end:
  // the 370 of a turn from 350 to 10 is stored as 10. Incremental tweens are left out because
  // their last end lies beyond the target asked for.
  if (isRotation() && forward && loopKind_ != LoopKind::Incremental)
    for (int i = 0; i < 3; ++i)
      if (axes_ >> i & 1) v.v[i] = angleRule_ ? wrap180(v.v[i]) : setup_->target_.v[i];
  write(v);
}

bool Tween::step(float dt) {
  double left = dt;
  if (delayLeft_ > 0) {
    delayLeft_ -= left;
    if (delayLeft_ > kEndSlack) return false;
    // Time left over from the delay goes into the motion: a delay of 0.2 met by a frame of 0.25
    // starts the tween 0.05 in.
    left = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
  }
  if (!started_) begin();
  bool endless = loops_ < 0;
  // Handled before the divisions by duration_ below. A finite tween completes in this step,
  // whatever its repetition count; an endless one holds its end value.
  if (duration_ <= 0) {
    if (!endless) return finishAt(loops_ - 1), true;
    show(1);
    return false;
  }
  elapsed_ += left;
  if (elapsed_ < duration_ - kEndSlack) {
    showAt(elapsed_ / duration_);
    return false;
  }
  // Counts all repetitions this frame ended: with duration 0.5 and 1.2 elapsed it is 2, and 0.2
  // carries over into the next. The minimum of 1 covers rounding, as the test above has already
  // found an end.
  double ended = std::max(1.0, std::floor((elapsed_ + kEndSlack) / duration_));
  if (!endless && loopsDone_ + ended >= loops_) return finishAt(loops_ - 1), true;
  int k = static_cast<int>(std::min(ended, 1e9));
  // Keeps the count within int: k is at most 1e9 and is added to at most 2^30. Folding a larger
  // count to its remainder by 2 keeps the direction of a ping-pong.
  loopsDone_ = loopsDone_ > (1 << 30) ? loopsDone_ % 2 + k : loopsDone_ + k;
  elapsed_ = std::max(0.0, elapsed_ - k * static_cast<double>(duration_));
  enterRepetition(loopsDone_);
  showAt(elapsed_ / duration_);
  return false;
}

void Tween::drop() {
  finished_ = true;
  object_.reset();
  sprite_.reset();
  setup_->messageTarget_.reset();
}

// --- the service ---

Tween& Tweens::add(Tween::Kind k, Object* o, float d) {
  // Each tween is allocated on its own, so references to it stay valid when the vector grows,
  // including the one advance() holds during a callback.
  tweens_.push_back(std::make_unique<Tween>());
  Tween& t = *tweens_.back();
  t.kind_ = k, t.object_ = o, t.duration_ = std::max(0.0f, d);
  // Callers still get a real tween to chain settings on; it is never stepped and goes at a later
  // compaction. A value tween may do without an owner.
  if (!o && k != Tween::Kind::Value) t.finished_ = true;  // nothing to move
  return t;
}

Tween& Tweens::move(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::Move, o, d).aim(v);
}
Tween& Tweens::moveLocal(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::MoveLocal, o, d).aim(v);
}
Tween& Tweens::rotate(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::Rotate, o, d).aim(v);
}
Tween& Tweens::rotateLocal(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::RotateLocal, o, d).aim(v);
}
Tween& Tweens::rotateAdd(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::RotateAdd, o, d).aim(v);
}
Tween& Tweens::scale(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::Scale, o, d).aim(v);
}
Tween& Tweens::color(Sprite* s, Color c, float d) {
  // Filed under the sprite's object, so cancelAll(), countOn() and anyOn() find colour tweens by
  // that object.
  Tween& t = add(Tween::Kind::Color, s ? &s->object() : nullptr, d);
  t.sprite_ = s;
  t.setup_->target_ = {{c.r, c.g, c.b, c.a}};
  return t;
}
Tween& Tweens::value(Object* o, float a, float b, float d, std::function<void(float)> set) {
  Tween& t = add(Tween::Kind::Value, o, d);
  t.setup_->valueFrom_ = a;
  t.setup_->target_ = {{b, 0, 0, 0}};
  t.setup_->setter_ = std::move(set);
  return t;
}

void Tweens::pause(Object* o) {
  for (auto& t : tweens_)
    if (!t->finished_ && t->object_.refersTo(o) && t->movesObject()) t->paused_ = true;
}

void Tweens::restart(Object* o) {
  for (auto& p : tweens_) {
    Tween& t = *p;
    // A destroyed object is left as it is; its tweens go at the end of the frame.
    if (t.finished_ || !o || t.object_.get() != o || !t.movesObject()) continue;
    // A started tween shows its first value at once, before its delay runs again. One still
    // waiting has nothing to put back and only gets its full delay anew.
    if (t.started_) {
      t.loopsDone_ = 0;
      t.elapsed_ = 0;
      t.enterRepetition(0);
      t.write(t.from_);
    }
    t.delayLeft_ = t.setup_->delay_;
    t.paused_ = false;
  }
}

void Tweens::cancelAll(Object* o) {
  for (auto& t : tweens_)
    if (t->object_.refersTo(o)) t->finished_ = true;
}

void Tweens::cancelColor(const Sprite* s) {
  for (auto& t : tweens_)
    if (t->kind_ == Tween::Kind::Color && t->sprite_.get() == s) t->finished_ = true;
}

void Tweens::resume(Object* o) {
  for (auto& t : tweens_)
    if (!t->finished_ && t->object_.refersTo(o) && t->movesObject()) t->paused_ = false;
}

bool Tweens::anyOn(const Object* o, const std::function<bool(const Tween&)>& test) const {
  for (auto& t : tweens_)
    if (!t->finished_ && t->object_.refersTo(o) && test(*t)) return true;
  return false;
}

int Tweens::countOn(const Object* o) const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->finished_ && t->object_.refersTo(o)) ++n;
  return n;
}

int Tweens::count() const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->finished_) ++n;
  return n;
}

void Tweens::advance(float dt) {
  // A call from inside a callback does nothing, so no tween is stepped by a nested walk.
  if (advancing_) return;
  advancing_ = true;
  bool anyFinished = false;
  // Tweens added by callbacks during this loop wait for the next frame.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // The tweens lie in order, the objects they move may not: ask for an object a few tweens
    // before it is needed, so that its cache line is there when its tween steps.
    if (i + 2 * kLookAhead < n) prefetch(tweens_[i + 2 * kLookAhead].get());
    if (i + kLookAhead < n) {
      const Tween& ahead = *tweens_[i + kLookAhead];
      prefetch(ahead.object_.address());
      if (!ahead.sprite_.empty()) prefetch(ahead.sprite_.address());
    }
    Tween& t = *tweens_[i];
    if (t.finished_) {
      anyFinished = true;
      continue;
    }
    // Paused tweens are passed over before the expiry check; if their object goes,
    // sweepDestroyed() drops them.
    if (t.paused_) continue;
    if (t.object_.expired() || t.sprite_.expired()) {
      t.drop();
      anyFinished = true;
      continue;
    }
    if (!t.step(dt)) continue;
    // Flagged before the message and callback go out, so counts taken there no longer include this
    // tween.
    t.finished_ = anyFinished = true;
    // Both are moved into locals first, so that running them does not depend on the tween's own
    // storage. The message is sent before the callback is called.
    auto fn = std::move(t.setup_->onComplete_);
    std::string message = std::move(t.setup_->message_);
    if (Object* target = t.setup_->messageTarget_.get(); target && !message.empty())
      target->sendMessage(message);
    if (fn) fn();
  }
  advancing_ = false;
  if (anyFinished) compact();
}

void Tweens::sweepDestroyed() {
  for (auto& t : tweens_)
    if (!t->finished_ && (t->object_.expired() || t->sprite_.expired())) t->drop();
}

void Tweens::compact() {
  if (advancing_) return;  // a callback loaded a scene: the advance loop compacts afterwards
  // remove_if keeps the order of the remaining tweens, which advance() relies on to step them in
  // creation order.
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->finished_; }),
      tweens_.end());
}

// Which component went does not matter: the sweep checks the handles of every unfinished tween.
void Tweens::componentRemoved(Component&) {
  sweepDestroyed();
  compact();
}

void Tweens::objectsRemoving() {
  sweepDestroyed();
  compact();
}

void Tweens::sceneUnloaded() {
  // The old scene's objects are gone; keep only tweens whose objects still live.
  sweepDestroyed();
  compact();
}

}  // namespace plat
