#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

struct PhantomAttrConfig;

// A phantom, or one of its copies. No blow takes more than a tenth of it, and with each tenth lost
// the real one leaves a copy behind and jumps away. Some are harmed by one role only.
class Monster_Phantom : public AMonster {
 public:
  static constexpr int kWhole = 10;

  // The row of a layer. The first stands in for a phantom never met, the last for one beaten at its
  // last layer.
  static const PhantomAttrConfig& BandOf(int id, int layer);

  // It enters with `percent` tenths of its hit points.
  Monster_Phantom(int id, int layer, bool real, int percent);

  void OnHit(DamageResult& dr) override;

 private:
  void SetAttr();
  bool Resists(const DamageResult& dr) const;
  void Split(int tenths);
  void RandomTransport();

  const PhantomAttrConfig& attrConfig;
  int Layer;
  bool Real;
  int HpPercent = kWhole - 1;  // it splits below this many tenths
};

}  // namespace idle
