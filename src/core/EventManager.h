#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/events/Event.h"
#include "engine/Ref.h"

namespace idle {

// A synchronous bus of events, keyed by their exact class. Handlers run inside the raise, in the
// order they subscribed. A subscription ends with its owner.
class EventManager {
 public:
  // Subscribing the same method of the same object again does nothing.
  template <class Owner, class Base, std::derived_from<Event> E>
  void AddListener(Owner* owner, void (Base::*method)(const E&)) {
    Add(KindOf<E>(), {owner->Lifetime(), IdOf(owner, method), [owner, method](const void* event) {
                        (owner->*method)(*static_cast<const E*>(event));
                      }});
  }
  // A function has no identity: each call subscribes anew, until the owner is gone.
  template <std::derived_from<Event> E, class Function>
  void AddListener(const Tracked* owner, Function function) {
    Add(KindOf<E>(), {owner->Lifetime(), std::nullopt,
                      [function](const void* event) { function(*static_cast<const E*>(event)); }});
  }
  template <class Owner, class Base, std::derived_from<Event> E>
  void RemoveListener(Owner* owner, void (Base::*method)(const E&)) {
    Remove(KindOf<E>(), IdOf(owner, method));
  }
  void RemoveAllListeners() { chains_.clear(); }
  int DelegateLookupCount() const;

  // Calls those subscribed when the raise began, except those whose owner has gone since.
  // A handler's exception ends the raise and reaches the raiser.
  template <std::derived_from<Event> E>
  void Raise(const E& event) const {
    Dispatch(KindOf<E>(), &event);
  }

 private:
  using Kind = const void*;
  struct HandlerId {
    const Tracked* owner;
    std::array<std::byte, 2 * sizeof(void*)> method;
    bool operator==(const HandlerId&) const = default;
  };
  struct Handler {
    std::weak_ptr<void> owner;
    std::optional<HandlerId> id;
    std::function<void(const void*)> call;
  };
  using Chain = std::vector<Handler>;

  template <class E>
  static Kind KindOf() {
    static char tag;
    return &tag;
  }
  template <class Method>
  static HandlerId IdOf(const Tracked* owner, Method method) {
    HandlerId id{owner, {}};
    static_assert(sizeof method <= sizeof id.method);
    std::memcpy(id.method.data(), &method, sizeof method);
    return id;
  }

  void Add(Kind kind, Handler handler);
  void Remove(Kind kind, const HandlerId& id);
  void Dispatch(Kind kind, const void* event) const;
  std::shared_ptr<const Chain> ChainOf(Kind kind) const;
  Chain LiveHandlers(Kind kind) const;
  void Store(Kind kind, Chain chain);

  // A chain is replaced, never changed, so a raise can hold on to the one it started with.
  std::vector<std::pair<Kind, std::shared_ptr<const Chain>>> chains_;
};

}  // namespace idle
