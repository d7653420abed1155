#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums/Attributes.h"

// What is known about each attribute apart from its value: its name and its unit.
namespace idle::PlayerHelper {

// Every member of AttributeEnum, in the order of its declaration.
const std::vector<AttributeEnum>& AllAttributes();
bool IsAttribute(int attrId);

// Display names by member name ("HP" gives "生命值"). Internal attributes have none.
const std::map<std::string, std::string>& PlayerAttributeMap();
bool HasDisplayName(int attrId);
// Throws std::out_of_range for an attribute without a display name.
const std::string& DisplayName(int attrId);

// The attributes whose value is written with "%".
const std::vector<int>& PercentAttrIdList();
bool IsPercent(int attrId);

}  // namespace idle::PlayerHelper
