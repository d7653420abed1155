/*
 * Exercises the event bus with listeners that write their id into a shared list, so that the list
 * shows who was called and in what order. A listener can also run a callback in the middle of a
 * raise, which is how the tests change the subscriptions or throw while the bus is still calling
 * handlers.
 */
#include "core/EventManager.h"

#include <gmock/gmock.h>

namespace idle {
namespace {

using testing::ElementsAre;

struct Ping : Event {};
struct LoudPing : Ping {};

class EventBus : public testing::Test {
 protected:
  struct Listener : Tracked {
    Listener(std::vector<int>& calls, int id) : calls(calls), id(id) {}
    void OnPing(const Ping&) {
      calls.push_back(id);
      if (then) then();
    }

    std::vector<int>& calls;
    int id;
    std::function<void()> then;
  };

  // The call list is declared before the listeners because they hold a reference to it.
  EventManager bus;
  std::vector<int> calls;
  Listener first{calls, 1};
  Listener second{calls, 2};
};

TEST_F(EventBus, CallsEachHandlerOnceInOrderForTheExactClass) {
  bus.AddListener(&second, &Listener::OnPing);
  bus.AddListener(&first, &Listener::OnPing);
  bus.AddListener(&second, &Listener::OnPing);
  // A derived event does not reach handlers of its base class, so only the plain Ping adds calls.
  // The repeated subscription of second is ignored.
  bus.Raise(LoudPing{});
  bus.Raise(Ping{});
  EXPECT_THAT(calls, ElementsAre(2, 1));

  bus.RemoveListener(&second, &Listener::OnPing);
  EXPECT_EQ(bus.DelegateLookupCount(), 1);
  bus.RemoveAllListeners();
  bus.Raise(Ping{});
  EXPECT_THAT(calls, ElementsAre(2, 1));
}

TEST_F(EventBus, ChangesDuringARaiseApplyToTheNextUnlessTheOwnerIsGone) {
  auto doomed = std::make_unique<Listener>(calls, 3);
  Listener late{calls, 4};
  first.then = [&] {
    bus.RemoveListener(&second, &Listener::OnPing);
    bus.AddListener(&late, &Listener::OnPing);
    // Destroying the owner unsubscribes it at once, even in mid-raise, because its handler could
    // no longer run.
    doomed.reset();
  };
  bus.AddListener(&first, &Listener::OnPing);
  bus.AddListener(&second, &Listener::OnPing);
  bus.AddListener(doomed.get(), &Listener::OnPing);

  bus.Raise(Ping{});
  bus.Raise(Ping{});
  // In the first raise second still runs despite its removal, and late does not run yet; both
  // changes show in the second raise, which calls 1 and 4.
  EXPECT_THAT(calls, ElementsAre(1, 2, 1, 4));
}

TEST_F(EventBus, AFailingHandlerEndsTheRaise) {
  first.then = [] { throw std::runtime_error("broken"); };
  bus.AddListener(&first, &Listener::OnPing);
  bus.AddListener(&second, &Listener::OnPing);
  EXPECT_THROW(bus.Raise(Ping{}), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre(1));
}

}  // namespace
}  // namespace idle
