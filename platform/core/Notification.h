#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace plat {

// A notification others may subscribe to: raise() calls every subscriber in order.
// subscribe returns an id for unsubscribe.
template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;
  int subscribe(Handler h) {
    handlers_.emplace_back(++lastId_, std::move(h));
    return lastId_;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
  }
  void raise(Args... args) const {
    auto copy = handlers_;  // a handler may unsubscribe
    for (auto& [id, h] : copy) h(args...);
  }
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace plat
