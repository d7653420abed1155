#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/SoulTables.h"
#include "engine/Widgets.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/bag/Bag.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

constexpr int kDust = ItemHelper::SpecialId_Halidom_Chip;
constexpr int kShard = ItemHelper::SpecialId_SoulRingShard;

// A player on the bag page who has unlocked every feature.
class Treasures : public PlayTest {
 protected:
  Treasures() {
    user.MapId = 1100;
    user.Cycle.Data = 4;
    user.MagicGold.Data = 0;
    Tap("btn_Bag");
  }

  static void Give(ItemType type, int id, std::int64_t count) {
    if (count > 0) GiveItem(ItemHelper::BuildItem(type, id, 1, count));
  }
  static void Confirm() { Tap("Dialog_SecondaryConfirmation/Btn_OK"); }
  // Runs a button's handler as if the button had stayed on show.
  static void TapStale(const std::string& path) { At<Button>(path).OnClick(); }

  User& user = Player();
};

// The step of a feature's first entry from level 1 to level 2.
struct Sale {
  ItemType type;
  int itemId;
  std::int64_t fee;
  int attrId;
  std::int64_t cap;  // 0 for none.
};

struct Feature {
  std::string name;
  std::vector<std::string> wayIn;
  std::string button;
  Ledger UserDocument::*levels;
  std::string shortText;
  Sale (*sale)();
};

void PrintTo(const Feature& feature, std::ostream* out) { *out << feature.name; }

const Feature kFeatures[] = {
    {"Halidom",
     {"btn_Halidom"},
     "Dialog_Halidom/items/0/button",
     &User::HalidomData,
     "升级所需遗物，粉尘数量不足",
     [] {
       const auto& row = HalidomConfigCategory::Instance().Get(1);
       return Sale{ItemType::Halidom, row.ItemId, 2, row.AttrId, 4};
     }},
    {"Relic",
     {"btn_Relic"},
     "panel_Relic/Btn_Active",
     &User::RelicData,
     "没有足够的材料",
     [] {
       const auto& row = RelicConfigCategory::Instance().Get(1);
       return Sale{ItemType::Material, row.ItemId, 1, row.AttrIdList.at(0), 0};
     }},
    {"Ring",
     {"btn_Ring"},
     "Dialog_Ring/Btn_Ok",
     &User::RingData,
     "材料数量不足1个",
     [] {
       const auto& row = RingConfigCategory::Instance().Get(1);
       return Sale{ItemType::Ring, row.ItemId, 1, row.AttrIdList.at(0), 15};
     }},
    {"SoulRing",
     {"btn_SoulRing", "panel_SoulRing/RingList/0/toggle"},
     "panel_SoulRing/Btn_Strong",
     &User::SoulRingData,
     "没有足够的材料",
     [] {
       const auto* band = SoulRingConfigCategory::Instance().GetAttrConfig(1, 2);
       return Sale{ItemType::Material, kShard, band->GetFee(2), band->AttrIdList.at(0),
                   Player().GetSoulRingLimit()};
     }},
    {"SoulBone",
     {"btn_SoulRing", "toggle_Bone", "panel_SoulBone/RingList/0/toggle"},
     "panel_SoulBone/Btn_Active",
     &User::SoulBoneData,
     "没有足够的材料",
     [] {
       const auto& row = SoulBoneConfigCategory::Instance().Get(1);
       Player().SoulRingData[1].Data = 20;
       return Sale{ItemType::Material, row.ItemId, 1, row.AttrIdList.at(0), 20};
     }},
};

class EveryTreasure : public Treasures, public testing::WithParamInterface<Feature> {
 protected:
  void OpenWith(std::int64_t level, std::int64_t held) {
    Level() = level;
    Give(sale.type, sale.itemId, held);
    for (const auto& path : feature.wayIn) Tap(path);
    user.SetAttr();
  }
  std::int64_t& Level() const { return (Player().*feature.levels)[1].Data; }
  std::int64_t Held() const { return user.Bag().Count(sale.type, sale.itemId); }
  double Total() const {
    return user.AttributeBonus.GetTotalAttrDouble(AttributeEnum{sale.attrId});
  }

  const Feature& feature = GetParam();
  const Sale sale = feature.sale();
};

TEST_P(EveryTreasure, ALevelTakesExactlyItsFeeRaisesTheTotalsAndIsSaved) {
  OpenWith(1, sale.fee + 3);
  const double before = Total();
  Tap(feature.button);
  EXPECT_EQ(Held(), 3);
  EXPECT_GT(Total(), before);
  Restart();
  EXPECT_EQ(Level(), 2);
}

TEST_P(EveryTreasure, NothingChangesWhenShortOrAtTheCap) {
  OpenWith(1, sale.fee - 1);
  TapStale(feature.button);
  EXPECT_EQ(LastToast(), feature.shortText);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Held(), sale.fee - 1);

  if (sale.cap == 0) return;
  Level() = sale.cap;
  Give(sale.type, sale.itemId, 1'000'000);
  TapStale(feature.button);
  EXPECT_EQ(Level(), sale.cap);
  EXPECT_EQ(Held(), sale.fee - 1 + 1'000'000);
}

INSTANTIATE_TEST_SUITE_P(All, EveryTreasure, testing::ValuesIn(kFeatures),
                         testing::PrintToStringParamName());

TEST_F(Treasures, DustRaisesAHalidomAfterAQuestionButNeverActivatesOne) {
  user.HalidomData[2].Data = 2;
  GiveMaterial(kDust, 31);
  Tap("btn_Halidom");
  Tap("Dialog_Halidom/items/0/button");
  EXPECT_EQ(LastToast(), "激活所需遗物数量不足");

  Tap("Dialog_Halidom/items/1/button");
  EXPECT_EQ(user.GetHalidomLevel(2), 2);
  Confirm();
  EXPECT_EQ(LastToast(), "消耗30个遗物粉尘升级成功");
  EXPECT_EQ(TextOf("Dialog_Halidom/items/1/Txt_Level"), "地阶");
  EXPECT_EQ(TextOf("Txt_Dust"), "1");
}

TEST_F(Treasures, AHalidomBreaksThroughItsLimitForDust) {
  UseRows<ArtifactConfigCategory>({{.Id = 1,
                                    .Type = static_cast<int>(ArtifactType::HolidomLimit),
                                    .AttrValue = 1,
                                    .MaxCount = 4}});
  user.ArtifactData[1].Data = 4;
  user.HalidomData[1].Data = 11;
  GiveMaterial(kDust, 500);
  Tap("btn_Halidom");
  Tap("Dialog_Halidom/items/0/button");
  EXPECT_EQ(TextOf("Dialog_Halidom/items/0/Txt_Level"), "始阶");
  Tap("Dialog_Halidom/items/0/button");
  EXPECT_EQ(LastToast(), "已经满级了");
  EXPECT_EQ(user.GetMaterialCount(kDust), 260);
}

TEST_F(Treasures, TheHalidomResetRefundsBreakThroughsIfTheBagHasRoom) {
  user.HalidomData[1].Data = 12;
  user.HalidomData[2].Data = 9;
  user.HalidomData[3].Data = 5;
  GiveGold(3e20);
  Tap("btn_Halidom");
  const auto reset = [] {
    Tap("Dialog_Halidom/btn_Reset");
    Confirm();
  };
  while (user.GetBagIdleCount(4) > 0)
    GiveMaterial(kShard, ItemHelper::BuildSoulRingShard(1)->MaxNum);
  reset();
  EXPECT_EQ(user.GetHalidomLevel(1), 12);
  EXPECT_EQ(user.MagicGold.Data, 3e20);

  user.Bags.clear();
  reset();
  EXPECT_EQ(user.GetMaterialCount(kDust), 1020);
  EXPECT_EQ(user.GetHalidomLevel(1), 8);
  EXPECT_EQ(user.GetHalidomLevel(3), 5);

  user.Bags.clear();
  reset();
  EXPECT_EQ(LastToast(), "重生一共获得遗物粉尘0个");
  EXPECT_EQ(user.MagicGold.Data, 1e20);
  EXPECT_TRUE(user.Bags.empty());
}

TEST_F(Treasures, ARelicGroupCountsItsRelicsAndThenLevelsUpToTheRebirths) {
  AddRows<RelicGroupConfigCategory>({{.Id = 2,
                                      .Name = "组",
                                      .AttrId = 2001,
                                      .AttrValue = 10,
                                      .RiseAttr = 1.5,
                                      .RiseType = 2,
                                      .Des = "{0}+{1}"}});
  user.Cycle.Data = 3;
  for (int id = 9; id < 16; ++id) user.RelicData[id].Data = 5;
  GiveMaterial(RelicConfigCategory::Instance().Get(16).ItemId, 5);
  Tap("btn_Relic");
  Tap("Dialog_Relic/toggles/1");
  EXPECT_EQ(TextOf("panel_Relic/Txt_Group"), "组（7/8）：0+10");

  Tap("panel_Relic/ItemList/7/toggle");
  for (int i = 0; i < 5; ++i) Tap("panel_Relic/Btn_Active");
  EXPECT_EQ(RichTextOf("panel_Relic/Txt_Group"),
            "<color=#D8CAB0>组【3级】-【最高等级3】：22.5+11.3</color>");
}

TEST_F(Treasures, EachRingKeepsItsOwnSkillSwitch) {
  Tap("btn_Ring");
  EXPECT_THAT(TextOf("Dialog_Ring/Txt_Desc"), testing::HasSubstr("Lv.0 : "));
  Tap("Dialog_Ring/Tg_Select");
  Tap("Dialog_Ring/items/1/toggle");
  EXPECT_FALSE(IsOn("Dialog_Ring/Tg_Select"));
  EXPECT_TRUE(user.RingSelect.contains(1));

  Tap("Dialog_Ring/items/0/toggle");
  Tap("Dialog_Ring/Tg_Select");
  EXPECT_TRUE(user.RingSelect.empty());
}

TEST_F(Treasures, ABoneWaitsForItsSoulRing) {
  GiveMaterial(SoulBoneConfigCategory::Instance().Get(2).ItemId, 5);
  GiveMaterial(kShard, 1'000'000);
  Tap("btn_SoulRing");
  Tap("toggle_Bone");
  Tap("panel_SoulBone/RingList/1/toggle");
  EXPECT_EQ(TextOf("panel_SoulBone/txt_Fee"), "请先激活对应魂环");
  EXPECT_TRUE(user.SoulRingData.empty());

  Tap("toggle_Ring");
  Tap("panel_SoulRing/RingList/1/toggle");
  Tap("panel_SoulRing/Btn_Active");
  Tap("toggle_Bone");
  Tap("panel_SoulBone/Btn_Active");
  EXPECT_EQ(TextOf("panel_SoulBone/txt_Fee"), "已满级");
  EXPECT_EQ(user.GetSoulBoneLevel(2), 1);
}

class Talents : public Treasures {
 protected:
  Talents() {
    UseRows<TalentConfigCategory>(
        {{.Id = 1,
          .MaxLevel = 3,
          .AttrId = 2001,
          .AttrValue = 10,
          .RiseType = 2,
          .RiseValue = 2,
          .RiseUnit = "倍",
          .Fee = 2,
          .desc = "+{0}%"},
         {.Id = 101, .RequireLevel = 3, .MaxLevel = 9, .AttrId = 2002, .AttrValue = 1, .Fee = 4}});
    user.TalentExp.Data = 153'456;
    Tap("btn_Talent");
  }

  static void OpenTalentOn(int page) {
    if (IsShown("DialogDetail")) Tap("DialogDetail/Btn_Close");
    Tap("Dialog_Talent/tgLevelList/" + std::to_string(page));
    Tap("Dialog_Talent/ItemList/0/button");
  }
};

TEST_F(Talents, PointsBuyLevelsWithinTheRequirementTheCapAndWhatIsFree) {
  OpenTalentOn(1);
  TapStale("DialogDetail/Btn_OK");
  EXPECT_EQ(user.TalentPoint, 0);

  OpenTalentOn(0);
  EXPECT_EQ(TextOf("DialogDetail/Txt_Next"), "激活提高：10%");
  const double power = user.AttributeBonus.GetPower();
  Tap("DialogDetail/Btn_OK");
  EXPECT_EQ(TextOf("Txt_Enable"), "剩余天赋点：13");
  Tap("DialogDetail/Btn_OK_Batch");
  EXPECT_EQ(TextOf("DialogDetail/Txt_Desc"), "+40%");
  EXPECT_GT(user.AttributeBonus.GetPower(), power);

  OpenTalentOn(1);
  Tap("DialogDetail/Btn_OK_Batch");
  EXPECT_EQ(TextOf("Txt_Enable"), "剩余天赋点：1");
  Restart();
  EXPECT_EQ(Player().GetTalentLevel(101), 2);
}

TEST_F(Talents, AResetNeedsMoreGoldThanItsFeeAndFreesEveryPoint) {
  user.AddTalentLevel(1, 2);
  GiveGold(1e20);
  Tap("Dialog_Talent/Btn_Reset");
  Confirm();
  EXPECT_EQ(LastToast(), "金币不足1垓");

  GiveGold(1e20);
  Tap("Dialog_Talent/Btn_Reset");
  Confirm();
  EXPECT_EQ(TextOf("Txt_Enable"), "剩余天赋点：15");
  EXPECT_EQ(user.GetTalentLevel(1), 0);
  EXPECT_EQ(user.MagicGold.Data, 1e20);
}

}  // namespace
}  // namespace idle
