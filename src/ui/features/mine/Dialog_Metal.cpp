#include "ui/features/mine/Dialog_Metal.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "config/tables/growth/MineTables.h"
#include "core/Numeric.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

void Item_Metal::SetContent(const MetalConfig& config, std::int64_t level, std::int64_t percent) {
  SetActive(level > 0);
  if (level <= 0) return;

  const std::int64_t extra = std::max(SaturatingMultiply(level, percent) / 100, percent);
  Quality.Set(config.Quality);
  Txt_Name.SetText(
      StringHelper::Colored(QualityConfigHelper::GetQualityColor(config.Quality), config.Name));
  Txt_Level.SetText(fmt::format("{0}+{1}个", level, extra));

  const std::int64_t count = level + extra;
  if (config.AttrId > 0) {
    ShowWorth(config, count);
  } else {
    Txt_Attr_Current.SetText(StringHelper::Fmt(config.Des, level));
    Txt_Attr_Rise.SetText("单个属性:1%");
  }
  Txt_RisePower.SetActive(config.RisePower > 0);
  Txt_RisePower.SetText(
      fmt::format("满{0}个单个属性\n再提高{1}倍", config.GetNextRate(count), config.RisePower));
}

void Item_Metal::ShowWorth(const MetalConfig& config, std::int64_t count) {
  const auto total = static_cast<double>(config.GetAttr(count));
  const auto each =
      static_cast<double>(SaturatingMultiply(config.GetRate(count), config.AttrValue));
  Txt_Attr_Current.SetText(StringHelper::FormatAttrText(config.AttrId, total));
  Txt_Attr_Rise.SetText("单个属性:" + StringHelper::FormatAttrValueText(config.AttrId, each));
}

Dialog_Metal::Dialog_Metal(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/mine/Dialog_Metal") {}

void Dialog_Metal::Show() {
  auto metals = MetalConfigCategory::Instance().FindAll([](const MetalConfig&) { return true; });
  std::ranges::sort(metals, {},
                    [](const MetalConfig* metal) { return std::pair(metal->Quality, metal->Id); });

  User& user = Player();
  items.Resize(metals.size());
  for (std::size_t i = 0; i < metals.size(); ++i) {
    const MetalConfig& metal = *metals[i];
    items[i].SetContent(metal, user.GetMetalLevel(metal.Id),
                        user.GetMetalQualityLevel(metal.Quality));
  }
  SetActive(true);
}

}  // namespace idle
