// Objects keep their turns' cosines and sines between lookups and their whole world transforms
// between passes; these cases check both, bit for bit, against the direct composition through
// the parents, over random trees whose local values are written as game code writes them
// (straight into the public fields) and which are reparented, hidden, destroyed and grown
// between lookups and passes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "tests/support/CaseName.h"

using plat::Object;
using plat::Vec3;

namespace {

// The composition the kept transforms stand for, worked out afresh at every call.
Vec3 directRotation(const Object& o) {
  return o.parent() ? directRotation(*o.parent()) + o.localRotation : o.localRotation;
}

Vec3 directScale(const Object& o) {
  return o.parent() ? mul(directScale(*o.parent()), o.localScale) : o.localScale;
}

Vec3 directTransformPoint(const Object& o, Vec3 p) {
  Vec3 w = rotateZ(mul(p, o.localScale), o.localRotation.z) + o.localPosition;
  return o.parent() ? directTransformPoint(*o.parent(), w) : w;
}

Vec3 directInverseTransformPoint(const Object& o, Vec3 w) {
  Vec3 p = o.parent() ? directInverseTransformPoint(*o.parent(), w) : w;
  return div(rotateZ(p - o.localPosition, -o.localRotation.z), o.localScale);
}

Vec3 directPosition(const Object& o) {
  return o.parent() ? directTransformPoint(*o.parent(), o.localPosition) : o.localPosition;
}

std::string shown(Vec3 v) {
  std::ostringstream s;
  s << std::hexfloat << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

// The same bits, the zeros' signs included; any NaN is the same as any other, as the compiler
// may swap the operands of a sum or product, which picks which NaN comes out.
bool sameBits(float a, float b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

testing::AssertionResult sameBits(const char* what, Vec3 kept, Vec3 direct) {
  if (sameBits(kept.x, direct.x) && sameBits(kept.y, direct.y) && sameBits(kept.z, direct.z))
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << what << ": kept " << shown(kept) << ", direct " << shown(direct);
}

// Values a write may put into one axis: the ordinary, and those the arithmetic tells apart by
// their bits alone (the two zeros, NaN).
const float kSpecial[] = {0.0f,   -0.0f,   1.0f,   -1.0f, 90.0f,
                          180.0f, -270.0f, 1e-30f, 1e4f,  std::numeric_limits<float>::quiet_NaN()};

class RandomTransforms : public testing::TestWithParam<unsigned> {
 protected:
  plat::World w;
  std::mt19937 rng{GetParam()};

  int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  float value(float spread) {
    if (below(6) == 0) return kSpecial[below(static_cast<int>(std::size(kSpecial)))];
    return std::uniform_real_distribution<float>(-spread, spread)(rng);
  }
  Vec3 vec(float spread) { return {value(spread), value(spread), value(spread)}; }
  Object* anyObject() {
    if (w.objects().empty()) return nullptr;
    Object* o = w.objects()[below(static_cast<int>(w.objects().size()))].get();
    return o->destroyed() ? nullptr : o;
  }
  Object* anyParent() { return below(4) == 0 ? nullptr : anyObject(); }
  float& axis(Vec3& v) { return below(3) == 0 ? v.x : below(2) == 0 ? v.y : v.z; }

  // One write of the kinds the game makes.
  void change() {
    Object* o = anyObject();
    switch (below(14)) {
      case 0:
        w.create("o", anyParent());
        break;
      case 1:
        if (o) o->localPosition = vec(10);
        break;
      case 2:
        if (o) axis(o->localPosition) += value(2);
        break;
      case 3:
        if (o) o->localRotation.z = value(720);
        break;
      case 4:
        if (o) o->localRotation.z += 5;
        break;
      case 5:
        if (o) axis(o->localRotation) = value(90);
        break;
      case 6:
        if (o) o->localScale = below(2) == 0 ? vec(3) : Vec3{value(3), value(3), 1};
        break;
      case 7:
        if (o) o->setParent(anyParent(), below(2) == 0);
        break;
      case 8:
        if (o) o->setActive(!o->activeSelf());
        break;
      case 9:
        if (o && below(3) == 0) o->destroy();
        break;
      case 10:
        w.endFrame();  // the destroyed go; new objects may take their memory
        break;
      case 11:
        if (o) o->setPosition(vec(10));
        break;
      case 12:
        if (o) o->setRotation(vec(360));
        break;
      case 13:
        if (o) o->translate(vec(2));
        break;
    }
  }

  // Every lookup of the object's.
  testing::AssertionResult looksUpAsDirect(const Object& o) {
    const Vec3 p = vec(5);
    const plat::WorldTransform t = o.worldTransform();
    for (auto r : {sameBits("position", o.position(), directPosition(o)),
                   sameBits("rotation", o.rotation(), directRotation(o)),
                   sameBits("lossyScale", o.lossyScale(), directScale(o)),
                   sameBits("transformPoint", o.transformPoint(p), directTransformPoint(o, p)),
                   sameBits("inverseTransformPoint", o.inverseTransformPoint(p),
                            directInverseTransformPoint(o, p)),
                   takenAsDirect(o, t)})
      if (!r) return r;
    return testing::AssertionSuccess();
  }

  // A world transform taken of the object, against the direct composition alone.
  static testing::AssertionResult takenAsDirect(const Object& o, const plat::WorldTransform& t) {
    for (auto r : {sameBits("world position", t.position, directPosition(o)),
                   sameBits("world rotation", t.rotation, directRotation(o)),
                   sameBits("world scale", t.scale, directScale(o))})
      if (!r) return r;
    return testing::AssertionSuccess();
  }
};

// After each write, either a few objects are looked up one by one (their parents stay as last
// looked at), or every object is taken in one pass as the draw list takes them, in the World's
// order (and then checked against the direct composition alone, so that the next pass finds
// the objects as this one left them).
TEST_P(RandomTransforms, KeptTransformsAreTheDirectOnesAfterEveryWrite) {
  for (int step = 0; step < 600; ++step) {
    change();
    if (below(4) == 0) {
      const std::uint64_t pass = w.nextTransformPass();
      std::vector<plat::WorldTransform> taken;
      for (auto& o : w.objects()) taken.push_back(o->worldTransform(pass));
      for (size_t i = 0; i < taken.size(); ++i)
        ASSERT_TRUE(takenAsDirect(*w.objects()[i], taken[i]))
            << w.objects()[i]->path() << " at step " << step;
    } else {
      for (int i = below(3); i > 0; --i) {
        Object* o = anyObject();
        if (!o) continue;
        ASSERT_TRUE(looksUpAsDirect(*o)) << o->path() << " at step " << step;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTransforms, testing::Range(1u, 31u),
                         testing_support::SeedName{});

}  // namespace
