/*
 * Delivers events through one list of handlers for each event class. Subscribing and unsubscribing
 * copy the live handlers, change the copy and store it in place of the old list. A raise keeps the
 * list it began with, so handlers may subscribe, unsubscribe or clear everything while it runs.
 */
#include "core/EventManager.h"

#include <algorithm>

namespace idle {

int EventManager::DelegateLookupCount() const {
  std::size_t count = 0;
  for (const auto& entry : chains_) count += LiveHandlers(entry.first).size();
  return static_cast<int>(count);
}

void EventManager::Add(Kind kind, Handler handler) {
  Chain chain = LiveHandlers(kind);
  // Functions carry no id, so they skip this check and may be added twice.
  if (handler.id && std::ranges::count(chain, handler.id, &Handler::id) > 0) return;
  chain.push_back(std::move(handler));
  Store(kind, std::move(chain));
}

void EventManager::Remove(Kind kind, const HandlerId& id) {
  Chain chain = LiveHandlers(kind);
  std::erase_if(chain, [&](const Handler& handler) { return handler.id == id; });
  Store(kind, std::move(chain));
}

void EventManager::Dispatch(Kind kind, const void* event) const {
  const auto chain = ChainOf(kind);
  if (!chain) return;
  for (const Handler& handler : *chain) {
    // Checked right before each call, because an earlier handler of the same raise may have
    // destroyed this owner.
    if (!handler.owner.expired()) handler.call(event);
  }
}

std::shared_ptr<const EventManager::Chain> EventManager::ChainOf(Kind kind) const {
  for (const auto& [chainKind, chain] : chains_) {
    if (chainKind == kind) return chain;
  }
  return nullptr;
}

EventManager::Chain EventManager::LiveHandlers(Kind kind) const {
  const auto stored = ChainOf(kind);
  Chain chain = stored ? *stored : Chain();
  std::erase_if(chain, [](const Handler& handler) { return handler.owner.expired(); });
  return chain;
}

void EventManager::Store(Kind kind, Chain chain) {
  std::erase_if(chains_, [kind](const auto& entry) { return entry.first == kind; });
  // A kind without handlers keeps no entry, and ChainOf then gives null.
  if (!chain.empty()) chains_.emplace_back(kind, std::make_shared<const Chain>(std::move(chain)));
}

}  // namespace idle
