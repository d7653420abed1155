#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A phantom's strength and reward over a band of levels. Its text stats are plain decimals.
struct PhantomAttrConfig {
  int Id{};
  int PhId{};
  int StartLevel{};
  int EndLevel{};
  std::string Attr{};
  std::string Def{};
  std::string Hp{};
  double AttrRise{};  // factor per level on the three stats
  std::int64_t DamageIncrea{};
  std::int64_t DamageResist{};
  std::int64_t CritRate{};
  int CritDamage{};
  double AttrAdvanceRise{};  // added per level to the four values above
  int ResistType{};          // above 0: only this role's hits do harm
  int RequireId{};
  int RequireValue{};  // per level
  std::vector<int> AttrIdList{};
  std::vector<double> AttrValueList{};
  std::vector<double> AttrRiseList{};
  int RewardId{};
  int RewardBase{};
  int RewardRise{};
  std::vector<int> SkillIdList{};
  std::vector<int> PhanSkillIdList{};  // the skills of its copies
  TABLE_COLUMNS(PhantomAttrConfig, Id, PhId, StartLevel, EndLevel, Attr, Def, Hp, AttrRise,
                DamageIncrea, DamageResist, CritRate, CritDamage, AttrAdvanceRise, ResistType,
                RequireId, RequireValue, AttrIdList, AttrValueList, AttrRiseList, RewardId,
                RewardBase, RewardRise, SkillIdList, PhanSkillIdList);

  double GetAttrRate(int level) const;
  double GetAttrAdvanceRate(int level) const;
  std::int64_t GetRewardAttr(int level) const;
};

class PhantomAttrConfigCategory : public Table<PhantomAttrConfigCategory, PhantomAttrConfig> {};

// A boss fought again and again at rising levels.
struct PhantomConfig {
  int Id{};
  std::string Name{};
  std::string Desc{};
  TABLE_COLUMNS(PhantomConfig, Id, Name, Desc);
};

class PhantomConfigCategory : public Table<PhantomConfigCategory, PhantomConfig> {
 public:
  const PhantomAttrConfig* GetAttrConfig(int phid, int level) const;
};

// A named mirror of the hero, and its skills.
struct HeroPhatomConfig {
  int Id{};
  std::string Name{};
  std::vector<int> SkillList{};
  TABLE_COLUMNS(HeroPhatomConfig, Id, Name, SkillList);
};

class HeroPhatomConfigCategory : public Table<HeroPhatomConfigCategory, HeroPhatomConfig> {};

}  // namespace idle
