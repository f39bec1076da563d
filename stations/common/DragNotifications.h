#pragma once
#include "platform/core/Notification.h"

// The three parameterless notifications every drag component raises at the end of its
// finger-down, drag and release handling. Others may subscribe; the game itself does not.
class DragNotifications {
 public:
  using Handler = plat::Notification<>::Handler;
  // Each returns an id for the matching unsubscribe.
  int subscribeActionDown(Handler h) { return ActionDownEvent.subscribe(std::move(h)); }
  int subscribeActionMove(Handler h) { return ActionMoveEvent.subscribe(std::move(h)); }
  int subscribeActionUp(Handler h) { return ActionUpEvent.subscribe(std::move(h)); }
  void unsubscribeActionDown(int id) { ActionDownEvent.unsubscribe(id); }
  void unsubscribeActionMove(int id) { ActionMoveEvent.unsubscribe(id); }
  void unsubscribeActionUp(int id) { ActionUpEvent.unsubscribe(id); }

 protected:
  // Raised only when someone listens.
  void raiseDown() const { raise(ActionDownEvent); }
  void raiseMove() const { raise(ActionMoveEvent); }
  void raiseUp() const { raise(ActionUpEvent); }

 private:
  static void raise(const plat::Notification<>& n) {
    if (!n.empty()) n.raise();
  }
  plat::Notification<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
};
