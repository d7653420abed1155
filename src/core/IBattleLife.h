#pragma once

namespace idle {

// The values of IBattleLife::Order.
namespace WiringOrder {
inline constexpr int kUnitManager = 0;
inline constexpr int kDungeonScreen = 1;
inline constexpr int kPage = 2;
inline constexpr int kDialog = 3;
inline constexpr int kNavigationBar = 4;
inline constexpr int kProgressBar = 5;
}  // namespace WiringOrder

// A component that is wired once when the game starts, whether it is on show or not.
class IBattleLife {
 public:
  virtual ~IBattleLife() = default;

  // Subscribes the component's handlers; a dialog also hides itself here. The player is loaded.
  virtual void OnBattleStart() = 0;
  // Components are wired in ascending order.
  virtual int Order() const = 0;
};

}  // namespace idle
