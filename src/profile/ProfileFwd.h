/*
 * Forward declarations that let headers name profile classes and share skill pointers without
 * their definitions.
 */
#pragma once

#include <memory>

namespace idle {

class AttributeBonus;
class Bag;
class SkillData;
class User;

using SkillDataPtr = std::shared_ptr<SkillData>;

}  // namespace idle
