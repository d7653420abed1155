#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A band of levels of one soul ring: values at its first level and their rise per level.
struct SoulRingAttrConfig {
  int Id{};
  int Sid{};  // the soul ring
  int StartLevel{};
  int EndLevel{};
  std::vector<int> AttrIdList{};
  std::vector<std::int64_t> AttrValueList{};
  std::vector<std::int64_t> AttrRiseList{};
  int AurasId{};
  int AurasLevel{};
  int AurasRise{};
  int Fee{};
  int RiseFee{};
  std::string LockMemo{};
  std::string AurasMemo{};
  TABLE_COLUMNS(SoulRingAttrConfig, Id, Sid, StartLevel, EndLevel, AttrIdList, AttrValueList,
                AttrRiseList, AurasId, AurasLevel, AurasRise, Fee, RiseFee, LockMemo, AurasMemo);

  std::int64_t GetAttr(int index, std::int64_t level) const;
  // The shards that reaching `level` costs.
  std::int64_t GetFee(std::int64_t level) const;
  std::int64_t GetAurasLevel(std::int64_t level) const;
};

class SoulRingAttrConfigCategory : public Table<SoulRingAttrConfigCategory, SoulRingAttrConfig> {};

// A soul ring.
struct SoulRingConfig {
  int Id{};
  std::string Name{};
  TABLE_COLUMNS(SoulRingConfig, Id, Name);
};

class SoulRingConfigCategory : public Table<SoulRingConfigCategory, SoulRingConfig> {
 public:
  const SoulRingAttrConfig* GetAttrConfig(int sid, std::int64_t level) const;
};

// A band of levels of a soul ring's bone. The first band has the ring's id.
struct SoulBoneConfig {
  int Id{};
  int Sid{};
  std::string Name{};
  int StartLevel{};
  int EndLevel{};
  std::vector<int> AttrIdList{};
  std::vector<double> AttrValueList{};  // per bone level and per ring level
  int ItemId{};
  TABLE_COLUMNS(SoulBoneConfig, Id, Sid, Name, StartLevel, EndLevel, AttrIdList, AttrValueList,
                ItemId);
};

class SoulBoneConfigCategory : public Table<SoulBoneConfigCategory, SoulBoneConfig> {
 public:
  const SoulBoneConfig* GetConfig(int sid, std::int64_t level) const;
};

// An aura that a soul ring gives.
struct AurasAttrConfig {
  int Id{};
  int AurasId{};  // always equal to Id
  int Type{};
  int AttrId{};
  int AttrValue{};
  double Rise{};
  std::string Name{};
  std::string Memo{};
  TABLE_COLUMNS(AurasAttrConfig, Id, AurasId, Type, AttrId, AttrValue, Rise, Name, Memo);

  double GetAttr(std::int64_t level) const;
};

class AurasAttrConfigCategory : public Table<AurasAttrConfigCategory, AurasAttrConfig> {
 public:
  const AurasAttrConfig* GetConfig(int aid) const;
};

}  // namespace idle
