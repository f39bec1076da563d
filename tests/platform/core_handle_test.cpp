#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/World.h"
#include "tests/support/TestComponents.h"

using plat::Handle;
using plat::Object;
using testing_support::Recorder;

namespace {

TEST(Handle, GivesTheObjectWhileItLives) {
  plat::World w;
  Object* o = w.create("o");
  Handle<Object> h = o;
  Handle<Object> copy = h;
  EXPECT_EQ(h.get(), o);
  EXPECT_EQ(copy->name, "o");
  EXPECT_TRUE(h);
  EXPECT_FALSE(Handle<Object>());
  EXPECT_FALSE(Handle<Object>(nullptr).get());
}

TEST(Handle, IsEmptyFromTheMomentTheObjectIsDestroyed) {
  plat::World w;
  Object* o = w.create("o");
  Handle<Object> h = o;
  o->destroy();
  EXPECT_EQ(h.get(), nullptr);  // the same frame, before the object is deleted
  EXPECT_TRUE(h.refersTo(o));   // still there to be told apart
  w.endFrame();
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_FALSE(h.refersTo(o));
}

// A later object at the freed address, the case a raw pointer cannot tell apart. The storage
// is reused on purpose (as the World's deletion and a later creation may do by chance).
TEST(Handle, ANewObjectAtTheSameAddressDoesNotReviveIt) {
  plat::World w;
  alignas(Object) unsigned char storage[sizeof(Object)];
  Object* first = new (storage) Object(w, "first", w.nextSerial());
  Handle<Object> h = first;
  ASSERT_EQ(h.get(), first);
  first->~Object();
  Object* again = new (storage) Object(w, "again", w.nextSerial());
  ASSERT_EQ(static_cast<void*>(again), static_cast<void*>(first));
  Handle<Object> fresh = again;  // likely the very slot the first one gave back
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_FALSE(h.refersTo(again));
  EXPECT_EQ(fresh.get(), again);
  again->~Object();
  EXPECT_EQ(fresh.get(), nullptr);
}

TEST(Handle, ToAComponentEndsWhenItIsRemovedOrItsObjectDestroyed) {
  plat::World w;
  Object* a = w.create("a");
  Object* b = w.create("b");
  Handle<Recorder> removed = a->add<Recorder>();
  Handle<Recorder> ofDestroyed = b->add<Recorder>();
  Handle<plat::Component> asBase = b->get<Recorder>();
  removed->remove();
  b->destroy();
  EXPECT_EQ(removed.get(), nullptr);
  EXPECT_EQ(ofDestroyed.get(), nullptr);
  EXPECT_EQ(asBase.get(), nullptr);
  w.endFrame();
  EXPECT_EQ(removed.get(), nullptr);
  EXPECT_EQ(a->get<Recorder>(), nullptr);
}

// Enough handles to outgrow the slot table, half of them to objects that go.
TEST(Handle, ManyHandlesEachFollowTheirOwnObject) {
  plat::World w;
  std::vector<Object*> objects;
  std::vector<Handle<Object>> handles;
  for (int i = 0; i < 5000; ++i) {
    objects.push_back(w.create("o" + std::to_string(i)));
    handles.emplace_back(objects.back());
  }
  for (int i = 0; i < 5000; i += 2) objects[i]->destroy();
  w.endFrame();
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(handles[i].get(), i % 2 ? objects[i] : nullptr) << i;
}

TEST(Handle, OutlivesItsWorld) {
  Handle<Object> h;
  {
    plat::World w;
    h = w.create("o");
    ASSERT_TRUE(h);
  }
  EXPECT_EQ(h.get(), nullptr);
  plat::World next;
  Object* o = next.create("o");
  EXPECT_FALSE(h.refersTo(o));
  EXPECT_EQ(h.get(), nullptr);
}

}  // namespace
