/*
 * Shows one talent with its next gain and its requirements, and buys levels of it with free talent
 * points. Open sets the talent and draws it; both buttons go through Buy, which differs only in
 * how many levels it may take. CanBuy decides both whether the buttons show and when the buying
 * stops.
 */
#include "ui/features/talents/Dialog_Talent_Detail.h"

#include <climits>

#include "config/tables/growth/GrowthTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/features/talents/Dialog_Talent.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

bool CanBuy(const TalentConfig& talent) {
  return Player().GetTalentLevel(talent.Id) < talent.MaxLevel &&
         TotalLevel(Player().TalentData) >= talent.RequireLevel &&
         Dialog_Talent::FreePoints() >= talent.Fee;
}

std::string NextGainText(const TalentConfig& talent, std::int64_t level) {
  constexpr int kAdds = 1;
  if (level > 0) return fmt::format("升级提高：{}{}", talent.RiseValue, talent.RiseUnit);
  if (talent.RiseType == kAdds) {
    return fmt::format("激活提高：{}{}", talent.AttrValue, talent.RiseUnit);
  }
  // The unit of a multiplying talent is that of its factor, not of its first value.
  return "激活提高：" + StringHelper::FormatAttrValueText(talent.AttrId, talent.AttrValue);
}

// Meeting the need exactly counts as enough, as it does in CanBuy: 5 of 5 is green, 4 of 5 red.
std::string Requirement(std::int64_t reached, std::int64_t needed) {
  return StringHelper::Colored(reached < needed ? "FF0000" : "00FF00",
                               fmt::format("{} /{}", reached, needed));
}

}  // namespace

std::string TalentSprite(const TalentConfig& talent) { return "UI/Talent/" + talent.Logo; }

Dialog_Talent_Detail::Dialog_Talent_Detail(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/talents/Dialog_Talent_Detail") {
  Btn_OK.OnClick.Add([this] { Buy(1); });
  // INT_MAX leaves it to CanBuy to end the batch.
  Btn_OK_Batch.OnClick.Add([this] { Buy(INT_MAX); });
}

void Dialog_Talent_Detail::Open(int tid) {
  Tid = tid;
  SetActive(true);
  Show();
}

void Dialog_Talent_Detail::Show() {
  const TalentConfig& talent = TalentConfigCategory::Instance().Get(Tid);
  const auto level = Player().GetTalentLevel(Tid);
  Img_Logo.SetSprite(TalentSprite(talent));
  Txt_Name.SetText(talent.Name);
  Txt_Desc.SetText(
      StringHelper::Fmt(talent.desc, StringHelper::FormatNumber(talent.GetAttrValue(level))));
  Txt_Current.SetText(fmt::format("等级：{}/{}", level, talent.MaxLevel));
  Txt_Next.SetText(NextGainText(talent, level));
  Txt_Cost.SetText("需求天赋点：" + Requirement(Dialog_Talent::FreePoints(), talent.Fee));
  Txt_Require.SetText("前置天赋总等级：" +
                      Requirement(TotalLevel(Player().TalentData), talent.RequireLevel));
  Btn_OK.SetActive(CanBuy(talent));
  Btn_OK_Batch.SetActive(CanBuy(talent));
}

void Dialog_Talent_Detail::Buy(int mostLevels) {
  const TalentConfig& talent = TalentConfigCategory::Instance().Get(Tid);
  // CanBuy is asked again before each level, because a purchase changes the level and the free
  // points. With 7 free points and a fee of 3, a batch buys two levels and stops with 1 point
  // left, if the level cap allows both.
  for (int bought = 0; bought < mostLevels && CanBuy(talent); ++bought) {
    Player().AddTalentLevel(Tid, talent.Fee);
  }
  // Applied once after the loop, not for each level bought.
  ApplyGain(Reach::Player);
  Show();
  // Comes last, so that listeners redraw from the finished purchase; Dialog_Talent refreshes its
  // cells and points on it.
  OnBought();
}

}  // namespace idle
