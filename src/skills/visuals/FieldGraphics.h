#pragma once

#include "skills/visuals/SkillGraphic.h"

namespace idle {

class EffectProcessor;

// The base of the shapes that put the skill's model on the field.
class FieldGraphic : public SkillGraphic {
 public:
  FieldGraphic(APlayer& player, SkillPanelPtr skill);

 protected:
  EffectProcessor& PlayOnce(Cell cell, double rotation = 0) const;
  EffectProcessor& Hold(Cell cell, double seconds) const;
  void Shoot(Cell from, Cell to) const;

  const double ModelTime;

 private:
  EffectProcessor& Place(Cell cell, bool loop, double rotation) const;
};

// A shot from the caster to each cell.
class SkillGraphic_Single : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// Shots from the caster to the first cell and from each cell to the next, all at once.
class SkillGraphic_Single_Sequence : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A sweep that opens from the caster toward the middle of the arc.
class SkillGraphic_Arc : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A beam stretched from the first cell to the last.
class SkillGraphic_FrontRow : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A beam of its own length, drawn pointing left, turned from the caster toward the first cell.
class SkillGraphic_FrontRow1 : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A shot at the caster's enemy that then spreads to the size of the area.
class SkillGraphic_Square : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A short flash on each cell.
class SkillGraphic_Chediding : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A short fall from above each cell.
class SkillGraphic_Jian23 : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A patch on each cell for the skill's duration.
class SkillGraphic_Persistent : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// One patch of two by two cells around the caster's enemy for the skill's duration.
class SkillGraphic_Persistent_Square : public FieldGraphic {
 public:
  using FieldGraphic::FieldGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

}  // namespace idle
