#pragma once

#include "ui/shell/details/PieceDialog.h"

namespace idle {

struct ShowPetDetailEvent;

// A pet: its flairs, the attributes that they give, and its bonus to the skills of its role.
class Dialog_Detail_Pet : public PieceDialog {
 public:
  Dialog_Detail_Pet(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShowEvent(const ShowPetDetailEvent& event);
  void ShowFlairs(const Pet& pet);
  void ShowSkillBonus(const Pet& pet);

  void OnEquip() override;
  void OnRecovery() override;
  void SetLock(bool isLock) override;
  std::string RestoreQuestion() const override;

  Text TxtLevel{this, "TxtLevel"};
  Text TxtLayer{this, "TxtLayer"};
  TextBlock tran_BaseAttribute{this, "tran_BaseAttribute", "[资质]"};
  TextBlock tran_FinalAttribute{this, "tran_FinalAttribute", "[属性加成]"};
  TextBlock tran_SkillAttribute{this, "tran_SkillAttribute", "[技能加成]"};
};

}  // namespace idle
