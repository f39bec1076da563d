#pragma once
#include <cstdint>
#include <type_traits>

namespace plat {

class Component;

namespace detail {
// Slot generations shared by every handle: a slot's generation grows when what held it is
// deleted, so a handle taken before no longer matches. Slot 0 is never used. Plain storage that
// is never freed, so objects and handles may come and go before and after main.
inline std::uint32_t* handleGenerations = nullptr;
}  // namespace detail

// Lets handles tell whether an object or component still exists. The slot is taken when the
// first handle to it is made and given back (its generation bumped) when it is deleted.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  struct Slot {
    std::uint32_t index, generation;
  };
  Slot handleSlot() const;

 protected:
  Tracked() = default;
  ~Tracked();

 private:
  mutable std::uint32_t slot_ = 0;
};

// A reference to an object (Handle<Object>) or a component (Handle<Sprite>, ...) that may be
// kept across frames and scenes. get() gives the pointer while it lives and nullptr from the
// moment the object is destroyed or the component removed (the same frame, before it is
// deleted) - and forever after, even when a later object takes the same address. A handle is
// small and copyable, may outlive its World, and costs nothing until it is read. Use it for
// every pointer kept beyond the call that found it.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p) {
    if (p) {
      Tracked::Slot s = p->handleSlot();
      index_ = s.index, generation_ = s.generation;
    }
  }

  T* get() const { return exists() && !gone() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Whether this is a handle to `p`, and `p` has not been deleted (it may be destroyed or
  // removed already): for finding what was kept of something about to go.
  bool refersTo(const T* p) const { return p && p == ptr_ && exists(); }
  void reset() { *this = Handle(); }
  // Where the target is or was, without looking: for prefetching only, never to be read.
  const void* address() const { return ptr_; }
  // Made from nullptr or reset; a handle whose target has gone is not empty (get() is nullptr).
  bool empty() const { return index_ == 0; }
  // Had a target, and it has gone.
  bool expired() const { return !empty() && !get(); }

 private:
  bool exists() const { return index_ != 0 && detail::handleGenerations[index_] == generation_; }
  bool gone() const {
    if constexpr (std::is_base_of_v<Component, std::remove_const_t<T>>)
      return ptr_->removed();
    else
      return ptr_->destroyed();
  }

  T* ptr_ = nullptr;
  std::uint32_t index_ = 0, generation_ = 0;
};

}  // namespace plat
