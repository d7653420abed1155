/*
 * Keeps the picked ring and runs the redraw whose parts the derived tabs fill in. A pick sets Sid
 * and calls Show, which draws each cell through InitRing and then the details through
 * ShowSoulRing.
 */
#include "ui/features/souls/SoulPanel.h"

#include <fmt/format.h>

#include "config/tables/growth/SoulTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

SoulPanel::SoulPanel(Node* parent, std::string name) : Component(parent, std::move(name)) {
  RingList.OnSelect.Add([this](int index) {
    Sid = index + 1;
    Show();
  });
  Btn_Active.SetActive(false);
  Btn_Active.OnClick.Add([this] { OnStrong(); });
}

std::int64_t SoulPanel::RingLevel(int sid) {
  // A ring without a record reads as level 0, and GetSoulRingLevel is not called for it.
  return Player().SoulRingData.contains(sid) ? Player().GetSoulRingLevel(sid) : 0;
}

void SoulPanel::Show() {
  RingList.Resize(SoulRingConfigCategory::Instance().GetAll().size());
  for (int sid = 1; sid <= std::ssize(RingList); ++sid) InitRing(sid);
  if (Sid > 0) ShowSoulRing();
}

void SoulPanel::ShowTitle(std::string name, std::int64_t level, std::int64_t cap) {
  Txt_Title.SetText(std::move(name));
  Txt_Progress.SetText(fmt::format("等级：{}/{}", level, cap));
}

}  // namespace idle
