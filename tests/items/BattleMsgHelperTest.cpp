/*
 * Compares whole battle log lines, colour tags included, so a change in wording, order or colour
 * shows. The fixture supplies a monster and stacks of one item.
 */
#include "items/BattleMsgHelper.h"

#include <gtest/gtest.h>

#include "config/tables/goods/ItemTables.h"
#include "items/Item.h"

namespace idle {
namespace {

using namespace BattleMsgHelper;

class BattleLogLine : public testing::Test {
 protected:
  ItemPtr Stones(std::int64_t count) const {
    auto item = std::make_shared<Item>();
    // The item holds a pointer into the fixture, so `row_` must outlive the items made here.
    item->ItemConfig = &row_;
    item->Name = row_.Name;
    item->Count = count;
    return item;
  }

  const ItemConfig row_{.Name = "石", .Quality = 3};
  const struct {
    std::string Name = "狼";
    int Quality = 1;
  } wolf_;
};

TEST_F(BattleLogLine, AKillNamesOnlyWhatItPaid) {
  // Zero experience leaves out its part, factor included, and a single stone shows no count.
  // 12,000 gold is written as 1.2万.
  EXPECT_EQ(BuildMonsterDeadMessage(wolf_, 0, 12'000, {Stones(1)}, 0, 0, 2),
            "<color=#CCCCCC>[狼]</color><color=white>死亡,金币增加:1.2万,掉落<color=#76B0FF>[石]</"
            "color></color>");
}

TEST_F(BattleLogLine, ABurstMultipliesEverythingButTheShards) {
  // A burst of 2 pays three times: 10 becomes 30, 20 becomes 60, one stone becomes three. The 4
  // shards stay, and the factor 5 is printed, not multiplied in.
  EXPECT_EQ(BuildMonsterDeadMessage(wolf_, 10, 20, {Stones(1)}, 2, 4, 5),
            "<color=#CCCCCC>[狼]</color><color=white>死亡<color=#EE4444>连爆+2</color>"
            ",经验增加:30*5(新手福利),金币增加:60,掉落<color=#76B0FF>[石]</color>*3"
            ",炼魂:<color=#FF6600>魂环碎片</color>*4</color>");
}

TEST_F(BattleLogLine, RewardsListTheirItems) {
  EXPECT_EQ(BuildRewardMessage("奖励", 5, 0, {Stones(2), Stones(1)}),
            "奖励,经验增加:5,掉落<color=#76B0FF>[石]</color>*2 <color=#76B0FF>[石]</color>");
  EXPECT_EQ(BuildGiftPackMessage("礼包", 0, 7, {Stones(1)}),
            "<color=#EE66EE> 礼包金币7,石*1</color>");
  EXPECT_EQ(BuildAutoRecoveryMessage(3, {Stones(6)}, 12'000), "回收3件装备，获得6个石，1.2万金币");
}

}  // namespace
}  // namespace idle
