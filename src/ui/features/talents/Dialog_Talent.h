#pragma once

#include <cstdint>

#include "battle/display/ProgressBars.h"
#include "ui/features/talents/Dialog_Talent_Detail.h"

namespace idle {

struct TalentDetailShowEvent;
struct TalentShowEvent;

// A talent's cell. A tap asks for its details.
class Item_Talent : public Node {
 public:
  Item_Talent(Node* parent, std::string name);

  void SetContent(const TalentConfig& config);

 private:
  Button button{this, "button"};
  Image Img_Bg{this, "Img_Bg"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  const TalentConfig* Config = nullptr;
};

// The talent points and the talents that they buy, a page at a time.
class Dialog_Talent : public Dialog {
 public:
  // The talent experience that makes one point.
  static constexpr std::int64_t LevelExp = 10'000;

  Dialog_Talent(Node* parent, std::string name);

  void OnBattleStart() override;
  static std::int64_t FreePoints();

 private:
  void Awake() override;
  void OnShowEvent(const TalentShowEvent& event);
  void OnShowDetailEvent(const TalentDetailShowEvent& event);

  void ChangeLevel(int layer);
  void Refresh();
  void OnClick_Reset();
  void ResetTalent();

  Text Txt_Total{this, "Txt_Total"};
  Text Txt_Enable{this, "Txt_Enable"};
  Text Txt_Used{this, "Txt_Used"};
  HP_Progress ExpProgress{this, "ExpProgress"};
  Tabs tgLevelList{this, "tgLevelList"};
  Rows<Item_Talent> ItemList{this, "ItemList"};
  Button Btn_Reset{this, "Btn_Reset"};
  Dialog_Talent_Detail DialogDetail{this, "DialogDetail"};
  int SelectLayer = 0;
};

}  // namespace idle
