#pragma once

#include "engine/Widgets.h"
#include "ui/shell/frame/AViewPage.h"
#include "ui/shell/modes/Item_EquipCopy.h"

namespace idle {

class Dialog;

// The mode list: a tile for each dungeon mode that the player has reached, the choosers behind the
// tiles, and the operations through which every mode is entered.
class ViewMore : public AViewPage {
 public:
  ViewMore(Node* parent, std::string name);

  // The page of the running game.
  static ViewMore& Get();

  void OnBattleStart() override;
  void OnClick_World();

  // Each hides the list and raises the mode's start event, which the mode's screen answers.
  void SelectMap(int mapId, int rate);
  void SelectPhantomMap(int configId);
  // Pays the boss tickets first, and does nothing more when they are short.
  void StartBossFamily(int level, int rate);
  void StartAnDian();
  void StartDefend();
  void StartHeroPhantom();
  void StartInfinite();
  void StartLegacy(int mapId, int layer);
  void StartPill(int layer, int type);
  void StartMyth(int id);
  void StartWorld(int id);
  // Refuses at the top of the tower.
  void StartBabel();

 private:
  bool CheckPageType(ViewPageType page) const override { return page == ViewPageType::View_More; }
  void OnEnable() override;
  void OnOpen() override { scrollRect.SetActive(true); }
  void Update() override;

  template <class Event>
  void Enter(const Event& start);
  template <class Event>
  void ShowOn(Node& node, bool shown);

  Node scrollRect{this, "scrollRect"};
  Item_EquipCopy EquipCopy{&scrollRect, "EquipCopy", CopyType::装备副本};
  Item_EquipCopy BossFamilyItem{&scrollRect, "BossFamilyItem", CopyType::BossFamily};
  Item_EquipCopy PhantomItem{&scrollRect, "PhantomItem", CopyType::幻影挑战};
  Item_EquipCopy AnDianItem{&scrollRect, "AnDianItem", CopyType::AnDian};
  Item_EquipCopy DefendItem{&scrollRect, "DefendItem", CopyType::Defend};
  Item_EquipCopy HeroPhantomItem{&scrollRect, "HeroPhantomItem", CopyType::HeorPhantom};
  Item_EquipCopy MineItem{&scrollRect, "MineItem", CopyType::Mine};
  Item_EquipCopy InfiniteItem{&scrollRect, "InfiniteItem", CopyType::Infinite};
  Item_EquipCopy BabelItem{&scrollRect, "BabelItem", CopyType::Babel};
  Item_EquipCopy LegacyItem{&scrollRect, "LegacyItem", CopyType::Legacy};
  Item_EquipCopy PillItem{&scrollRect, "PillItem", CopyType::Pill};
  Item_EquipCopy MythItem{&scrollRect, "MythItem", CopyType::Myth};
  Item_EquipCopy Btn_World{&scrollRect, "Btn_World", CopyType::World};

  // The battle page opens this one too, so it is a window of its own.
  Dialog* BossInfo = nullptr;
  Dialog& Phantom;
  Dialog& BossFamily;
  Dialog& MapDialogPill;
  Dialog& MapDialogBabel;
  Dialog& MapDialogMyth;
  Dialog& MapDialogWorld;

  double sinceRefresh_ = 0;
};

}  // namespace idle
