#pragma once

#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A permanent bonus that gains a level with every copy of its item found.
struct ArtifactConfig {
  int Id{};
  int ItemId{};
  std::string Name{};
  int Type{};       // an ArtifactType
  int AttrValue{};  // per level
  int MaxCount{};   // the highest level that counts
  int Quality{};
  std::string Des{};
  TABLE_COLUMNS(ArtifactConfig, Id, ItemId, Name, Type, AttrValue, MaxCount, Quality, Des);
};

class ArtifactConfigCategory : public Table<ArtifactConfigCategory, ArtifactConfig> {
 public:
  const ArtifactConfig* GetByItemId(int itemId) const;
  std::vector<const ArtifactConfig*> GetListByType(int type) const;
};

}  // namespace idle
