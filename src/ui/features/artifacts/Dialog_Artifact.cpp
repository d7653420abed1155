/*
 * Shows the player's artifacts, rebuilding the rows each time the dialog is enabled. There is one
 * row for each entry of the config table, in table order, and rows for artifacts that the player
 * does not own are switched off.
 */
#include "ui/features/artifacts/Dialog_Artifact.h"

#include "config/tables/growth/ArtifactTables.h"
#include "core/Log.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

void Item_Artifact::SetContent(const ArtifactConfig& config, std::int64_t level) {
  Quality.Set(config.Quality);
  Icon.SetSprite(fmt::format("UI/Artifact/Artifact{}", config.Id));
  Txt_Name.SetText(
      StringHelper::Colored(QualityConfigHelper::GetQualityColor(config.Quality), config.Name));
  Txt_Level.SetText(fmt::format("{}个", level));
  // The cap is only shown here and does not limit the count above: 7 owned with a cap of 5 still
  // reads as 7.
  Txt_Max.SetText(fmt::format("最多生效({})", config.MaxCount));
  Txt_Des.SetText(config.Des);
}

Dialog_Artifact::Dialog_Artifact(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/artifacts/Dialog_Artifact") {}

void Dialog_Artifact::Start() { Log::Debug("artifact start"); }

void Dialog_Artifact::Show() {
  const auto& artifacts = ArtifactConfigCategory::Instance().GetAll();
  items.Resize(artifacts.size());
  for (std::size_t i = 0; i < artifacts.size(); ++i) {
    const int owned = Player().GetArtifactLevel(artifacts[i].Id);
    items[i].SetContent(artifacts[i], owned);
    // Hiding the row instead of leaving it out keeps row i matched to table entry i.
    items[i].SetActive(owned > 0);
  }
}

}  // namespace idle
