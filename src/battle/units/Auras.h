#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"

namespace idle {

class APlayer;
struct AurasAttrConfig;

// An aura acts on a whole side at once, with a share of its owner's three attacks.
class AAuras {
 public:
  AAuras(APlayer& player, const AurasAttrConfig& config);
  virtual ~AAuras() = default;

  void SetParent(APlayer& player);
  virtual void Do() = 0;

 protected:
  double Strength() const;

  Ref<APlayer> SelfPlayer;
  const AurasAttrConfig& Config;
};

// Hurts every enemy.
class Auras_Attack : public AAuras {
 public:
  using AAuras::AAuras;
  void Do() override;
};

// Heals the owner and its allies.
class Auras_Restore : public AAuras {
 public:
  using AAuras::AAuras;
  void Do() override;
};

// Works through the player's attributes alone.
class Auras_Base : public AAuras {
 public:
  using AAuras::AAuras;
  void Do() override {}
};

namespace AurasFactory {
// The kind follows the row's `Type`; the level plays no part.
std::unique_ptr<AAuras> BuildAuras(APlayer& player, int atid, std::int64_t level);
}  // namespace AurasFactory

}  // namespace idle
