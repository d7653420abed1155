#pragma once

#include <string>

#include "game/save/UserData.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/bag/Bag.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {

// A penniless player for whom the whole forge is unlocked.
class ForgeTest : public PlayTest {
 protected:
  // Two materials that no forge rule names.
  static constexpr int kOre = ItemHelper::SpecialId_SoulRingShard;
  static constexpr int kDust = ItemHelper::SpecialId_Wing_Stone;

  ForgeTest() {
    // The battle, the mine and the income stand still, so that the moments in which taps wait for
    // what they aim at to settle bring no gold and change nothing that is saved.
    Game().SetGameOver(PlayerType::Enemy);
    Player().MapId = 1175;
    Player().Cycle.Data = 4;
    Player().MagicGold.Data = 0;
  }

  static void Open(std::string_view bar, std::string_view operation = {}) {
    Tap("btn_Battle");
    Tap("btn_Forge");
    Tap(bar);
    if (!operation.empty()) Tap(operation);
  }
  static void TapAndConfirm(std::string_view button) {
    Tap(button);
    Tap("Dialog_SecondaryConfirmation/Btn_OK");
  }

  static std::int64_t Held(int id) { return Player().GetMaterialCount(id); }
  static double Power() { return Player().AttributeBonus.GetPower(); }

  static void FillMaterialTab() {
    for (int free = Player().GetBagIdleCount(BoxItem::kMaterialTab); free > 0; --free) {
      const ItemPtr stack = ItemHelper::BuildMaterial(ItemHelper::SpecialId_Pet_Exp, 1);
      stack->Count = stack->MaxNum;
      GiveItem(stack);
    }
  }

  // The player gets that toast, and nothing that is saved changes.
  void ExpectRefusal(const std::function<void()>& taps, std::string_view toast) {
    const std::string before = UserData::ToJson(Player());
    ClearToasts();
    taps();
    EXPECT_EQ(LastToast(), toast);
    EXPECT_TRUE(UserData::ToJson(Player()) == before) << "the refusal changed the player";
  }
  void ExpectRefusal(std::string_view button, std::string_view toast) {
    WaitUntilSettled(button);
    ExpectRefusal([button] { Tap(button); }, toast);
  }
};

}  // namespace idle
