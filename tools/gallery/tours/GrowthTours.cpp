/*
 * Photographs the dialogs in which a player's lasting growth is shown, such as cards, fashion,
 * achievements and rebirth. The new and late tours share one round through the collections, which
 * opens the bag and closes each dialog before the next. The middle tour goes deeper into three of
 * them.
 */
#include "config/tables/growth/CardTables.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

// The dialog must be closed by its own name, since the next visit taps a button of the bag beneath
// it.
void Visit(Gallery& game, const std::string& button, const std::string& dialog,
           const std::string& picture) {
  game.Tap("View_Bag/" + button);
  game.Shoot(picture);
  game.Tap(dialog + "/Btn_Close");
}

void VisitCollections(Gallery& game) {
  game.Tap("btn_Bag");
  Visit(game, "Btn_Attr", "Dialog_Attr", "attributes");
  Visit(game, "btn_Artifact", "Dialog_Artifact", "artifacts");
  Visit(game, "btn_Wing", "Dialog_Wing", "wing");
  Visit(game, "btn_Card", "Dialog_Card", "cards");
  Visit(game, "btn_Fashion", "Dialog_Fashion", "fashion");
  Visit(game, "Btn_Achievement", "Dialog_Achievement", "achievements");
}

const Tour beginner("growth-new", Tour::New, VisitCollections);

const Tour middle("growth-middle", Tour::Middle, [](Gallery& game) {
  // Both values are written before the bag and its dialogs are opened.
  Player().SaveItemMeterialCount(CardSpecialConfigCategory::Instance().Get(2).ItemId, 2);
  Player().SetAchievementProgeress(AchievementSourceType::BossFamily, 150);
  game.Tap("btn_Bag");

  game.Tap("btn_Card");
  game.Tap("Dialog_Card/toggleStageList/4");
  game.Tap("Panel_Card_Special/ItemList/1/toggle");
  game.Shoot("special-cards");
  game.Tap("Dialog_Card/Btn_Close");

  game.Tap("btn_Fashion");
  game.Tap("Dialog_Fashion/kinds/1");
  game.Shoot("later-suits");
  game.Tap("Dialog_Fashion/kinds/2");
  game.Shoot("outfits");
  game.Tap("Dialog_Fashion/Btn_Close");

  game.Tap("Btn_Achievement");
  game.Shoot("achievements");
  game.Tap("Dialog_Achievement/toggle_Hide");
  game.Shoot("claimed-achievements");
});

const Tour late("growth-late", Tour::Late, [](Gallery& game) {
  // Puts the level at the player's own maximum before any picture is taken.
  Player().MagicLevel.Data = Player().GetMaxLevel();
  Player().PillData.Data += 236;
  // Leaves the bag open with its dialogs closed, so the buttons below can be tapped at once.
  VisitCollections(game);

  game.Tap("Btn_Cycle");
  game.Shoot("rebirth-done");
  game.Tap("Dialog_Cycle/tracks/2");
  game.Shoot("rebirth");
  game.Tap("Dialog_Cycle/Btn_Close");

  game.Tap("btn_Pill");
  for (const std::string track : {"0", "1", "2"}) {
    game.Tap("Dialog_Pill/tracks/" + track);
    game.Shoot("pills-" + track);
  }
});

}  // namespace
}  // namespace idle
