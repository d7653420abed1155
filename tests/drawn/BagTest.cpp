/*
 * Plays the bag through the drawn window with real clicks, touches and drags, then checks both the
 * player's data and the picture.
 */
#include <QQuickView>
#include <QTest>

#include "config/tables/goods/EquipTables.h"
#include "drawn/DrawnTest.h"
#include "items/Equip.h"
#include "items/ItemHelper.h"

namespace idle {
namespace {

class DrawnBag : public DrawnTest {
 protected:
  static void LootWeapons(int count) {
    const EquipConfig* weapon = EquipConfigCategory::Instance().Find(
        [](const EquipConfig& row) { return row.Cycle == 1 && row.Role == 1 && row.Part == 1; });
    for (int i = 0; i < count; ++i) GiveItem(ItemHelper::BuildEquip(weapon->Id, 3, 1, -1));
  }
};

TEST_F(DrawnBag, LootIsWornRecycledAndPaysForStrengtheningByClicks) {
  Click("btn_Bag");
  LootWeapons(2);
  // A square of 60 by 60 around the first worn slot, copied while empty, so that the later
  // comparison shows the item was also drawn and not just recorded.
  const QRect slot(stage.PointOf("Worn/slots/0") - QPoint(30, 30), QSize(60, 60));
  const QImage bare = Picture().copy(slot);

  Click("Bag_List/0/items/0/button");
  Click("btn_Equip");
  EXPECT_TRUE(Player().CurrentPlan(EquipFamily::Normal).contains(1));
  EXPECT_NE(Picture().copy(slot), bare);

  // Taken before the second weapon is recycled; the strengthening below is paid from what that
  // brings in.
  const double gold = Player().MagicGold.Data;
  Touch("Bag_List/0/items/1/button");
  Touch("btn_Recovery");
  EXPECT_GT(Player().MagicGold.Data, gold);

  Click("btn_Forge");
  Click("Panel_Strengthen/items/0/toggle");
  Click("Btn_Strengthen");
  EXPECT_EQ(Player().GetStrengthLevel(1), 1) << LastToast();
}

TEST_F(DrawnBag, ADropLeavesTheGridWhereItWasScrolledTo) {
  Click("btn_Bag");
  const std::string cell = "Bag_List/0/items/18";
  const QPoint start = stage.PointOf(cell);
  // The button stays down until the end of the test, so the loot arrives in the middle of the
  // drag.
  QTest::mousePress(&stage.Window(), Qt::LeftButton, {}, start);
  // Ten moves of 10 pixels each, as a finger drags, instead of one jump of 100.
  for (int dragged = 10; dragged <= 100; dragged += 10) {
    QTest::mouseMove(&stage.Window(), start - QPoint(0, dragged), 20);
  }
  const QPoint scrolled = stage.PointOf(cell);
  EXPECT_LT(scrolled.y(), start.y());

  LootWeapons(1);
  // A grid rebuilt from the top would put the cell back at its start.
  EXPECT_EQ(stage.PointOf(cell), scrolled);
  QTest::mouseRelease(&stage.Window(), Qt::LeftButton, {}, start - QPoint(0, 100));
}

}  // namespace
}  // namespace idle
