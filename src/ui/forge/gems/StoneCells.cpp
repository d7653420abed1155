/*
 * Fills the cells that Panel_Stone lists for choosing, storing in each the number it stands for
 * and drawing its name and, for sockets and gems, a picture.
 */
#include "ui/forge/gems/StoneCells.h"

#include "config/tables/goods/CraftTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

// Picture 0 is the empty socket.
std::string GemSprite(int stoneId) { return "UI/Forge/Stone" + std::to_string(stoneId); }

}  // namespace

void Item_Forge_Item::SetContent(int id, std::string caption) {
  Id = id;
  Txt_Name.SetText(std::move(caption));
}

// Id 0 skips the config lookup and takes picture 0. The toggle is switched on again because an
// earlier SetClosed on the same cell leaves it off.
void Stone_Item_Main::SetContent(int index, int stoneId, int stoneLevel) {
  Item_Forge_Item::SetContent(
      index, stoneId > 0 ? StoneConfigCategory::Instance().Get(stoneId).Name : "未镶嵌");
  toggle.SetInteractable(true);
  image_Background.SetSprite(GemSprite(stoneId));
  Txt_Level.SetActive(stoneLevel > 0);
  Txt_Level.SetText(std::to_string(stoneLevel));
}

void Stone_Item_Main::SetClosed(int index) {
  Item_Forge_Item::SetContent(index, "未开孔");
  toggle.SetInteractable(false);
  image_Background.SetSprite("UI/Forge/StoneClosed");
  Txt_Level.SetActive(false);
}

// The cell's number is the kind of gem, while the count is looked up by the separate ItemId.
void Stone_Item::SetContent(const StoneConfig& config) {
  Item_Forge_Item::SetContent(config.Id, config.Name);
  image_Background.SetSprite(GemSprite(config.Id));
  Txt_Count.SetText(std::to_string(Player().GetMaterialCount(config.ItemId)));
}

}  // namespace idle
