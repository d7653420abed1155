/*
 * Sets gems into the sockets of a gear slot, raises their levels, opens further sockets and resets
 * a slot for a refund. SelectPosition, MainIndex and StoneId hold the selection; the first two
 * count from 1, while the widget lists count from 0. Handlers that change the selection end in
 * Show, which first makes StoneId fit the slot and socket and then redraws. The narrower Show
 * methods can thus rely on a StoneId that is on offer, or 0.
 */
#include "ui/forge/gems/Panel_Stone.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables/goods/CraftTables.h"
#include "core/Log.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/forge/common/MaterialNeeds.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kSocketCount = 3;
constexpr int kBatchLevels = 5;
// The same amount stands in the confirmation and in the refusal as 100京, which is 100 × 10^16.
// Change all three together.
constexpr double kRestoreFee = 1e18;
constexpr int kDrill = ItemHelper::SpecialId_Stone_Set;

const StoneConfig& Gem(int id) { return StoneConfigCategory::Instance().Get(id); }

// It is also the price, in drills, of the next one.
int OpenSockets(const StoneRecord& record) { return record.SetCount + 1; }

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

Panel_Stone::Panel_Stone(Node* parent, std::string name) : ForgePanel(parent, std::move(name)) {
  items.OnSelect.Add([this](int index) { SelectForgeItem(items[index].Id); });
  mainList.OnSelect.Add([this](int index) { SelectMain(mainList[index].Id); });
  stoneList.OnSelect.Add([this](int index) { SelectStone(stoneList[index].Id); });
  Btn_OK.OnClick.Add([this] { RaiseGem(1); });
  Btn_OK_Batch.OnClick.Add([this] { RaiseGem(kBatchLevels); });
  Btn_Active.OnClick.Add([this] { OpenSocket(); });
  Btn_Restore.OnClick.Add(
      [this] { AskToConfirm("重置消耗100京金币。是否确认？", [this] { Restore(); }); });
}

void Panel_Stone::Load() {
  items.Resize(Slots::kSetSize);
  for (int part = 1; part <= Slots::kSetSize; ++part)
    items[part - 1].SetContent(part, SlotName(part));
  items.Mark(SelectPosition - 1);
  mainList.Resize(kSocketCount);
  // One cell for each gem in the table, on offer or not. ShowKinds walks the same table and relies
  // on this size.
  stoneList.Resize(StoneConfigCategory::Instance().GetAll().size());
  Show();
}

void Panel_Stone::SelectForgeItem(int part) {
  Log::Debug(fmt::format("SelectForgeItem id:{}", part));
  SelectPosition = part;
  // Starts at the first socket, which is open even while SetCount is 0.
  SelectMain(1);
}

void Panel_Stone::SelectMain(int socket) {
  Log::Debug(fmt::format("SelectMain Index:{}", socket));
  MainIndex = socket;
  // With the gem forgotten, Show picks the one in the socket, or else the first on offer.
  StoneId = 0;
  Show();
}

void Panel_Stone::SelectStone(int stoneId) {
  Log::Debug(fmt::format("SelectStone id:{}", stoneId));
  StoneId = stoneId;
  Show();
}

// A reference and not a copy, so that AddLevel, AddCount and clearing List act on the player's own
// record.
StoneRecord& Panel_Stone::Record() const { return Player().GetStoneRecord(SelectPosition); }

std::vector<int> Panel_Stone::KindsOnOffer() const {
  // A filled socket offers its own gem alone: it can be raised, but not swapped until Restore has
  // emptied the slot.
  if (const int set = Record().GetStoneId(MainIndex); set > 0) return {set};
  const auto& allowedTypes = StoneSetConfigCategory::Instance().Get(SelectPosition).TypeList;
  const auto taken = Record().GetExcludeStoneId(MainIndex);
  std::vector<int> kinds;
  for (const StoneConfig& gem : StoneConfigCategory::Instance().GetAll()) {
    if (Holds(allowedTypes, gem.Type) && !Holds(taken, gem.Id)) kinds.push_back(gem.Id);
  }
  return kinds;
}

void Panel_Stone::Show() {
  const auto kinds = KindsOnOffer();
  // Keeps a choice that is still on offer. If nothing is, StoneId becomes 0, which ShowGem and
  // RaiseGem take as no gem.
  if (!Holds(kinds, StoneId)) StoneId = kinds.empty() ? 0 : kinds.front();
  Txt_Title.SetText(SlotName(SelectPosition) + "镶嵌");
  ShowSockets();
  ShowGem();
  ShowCost();
}

void Panel_Stone::ShowSockets() {
  const StoneRecord& record = Record();
  for (int socket = 1; socket <= kSocketCount; ++socket) {
    Stone_Item_Main& cell = mainList[socket - 1];
    // With a SetCount of 1 two sockets are open, and the third shows as closed.
    if (socket > OpenSockets(record)) {
      cell.SetClosed(socket);
    } else {
      cell.SetContent(socket, record.GetStoneId(socket), record.GetStoneLevel(socket));
    }
  }
  mainList.Mark(MainIndex - 1);
  Btn_Restore.SetActive(!record.List.empty());
}

void Panel_Stone::ShowKinds() {
  const auto kinds = KindsOnOffer();
  for (std::size_t i = 0; const StoneConfig& gem : StoneConfigCategory::Instance().GetAll()) {
    Stone_Item& cell = stoneList[i++];
    cell.SetContent(gem);
    cell.toggle.SetInteractable(Holds(kinds, gem.Id));
    // Set without notifying, since this is a redraw and not a choice by the player; SelectStone
    // would call Show and lead back here.
    cell.toggle.SetOnWithoutNotify(gem.Id == StoneId);
  }
}

void Panel_Stone::ShowGem() {
  AttrItem.SetActive(StoneId > 0);
  if (StoneId == 0) return;
  const StoneConfig& gem = Gem(StoneId);
  const int level = Record().GetStoneLevel(MainIndex);
  const auto now = static_cast<double>(gem.GetAttr(level));
  // The gain is that of a single level: 50 now and 65 at the next shows 15, whichever button is
  // pressed later.
  AttrItem.SetContent(gem.AttrId, now, static_cast<double>(gem.GetAttr(level + 1)) - now);
}

void Panel_Stone::ShowCost() {
  ShowKinds();
  ShowGemCost();
  ShowSocketCost();
}

void Panel_Stone::ShowGemCost() {
  const auto held = StoneId > 0 ? Player().GetMaterialCount(Gem(StoneId).ItemId) : 0;
  const auto fee = StoneConfig::GetFee(Record().GetStoneLevel(MainIndex) + 1);
  Txt_Fee.SetText(StoneId > 0 ? NamedHoldingText(Gem(StoneId).Name, held, fee)
                              : "没有可镶嵌的宝石");
  Btn_OK.SetActive(held >= fee);
  // The batch button needs only the next level's fee too, because RaiseGem settles for fewer
  // levels when the material runs short.
  Btn_OK_Batch.SetActive(held >= fee);
}

void Panel_Stone::ShowSocketCost() {
  const int open = OpenSockets(Record());
  Btn_Active.SetActive(open < kSocketCount);
  Txt_Fee_Set.SetActive(open < kSocketCount);
  Txt_Fee_Set.SetText(
      NamedHoldingText(MaterialName(kDrill), Player().GetMaterialCount(kDrill), open));
}

void Panel_Stone::RaiseGem(int mostLevels) {
  if (StoneId == 0) return;
  const int material = Gem(StoneId).ItemId;
  const auto held = Player().GetMaterialCount(material);
  const int before = Record().GetStoneLevel(MainIndex);
  int levels = 1;
  auto fee = StoneConfig::GetFee(before + 1);
  // Adds levels while their summed fees stay within what is held. With fees of 10, 20 and 30 ahead
  // and 35 held, it stops at 2 levels for 30, as a third would make 60. The first level is taken
  // unchecked, which leaves it to Upgrade to refuse.
  while (levels < mostLevels && fee + StoneConfig::GetFee(before + levels + 1) <= held) {
    // The increment comes before the lookup, so this adds the very fee just tested: from level 4
    // with `levels` at 1, both read GetFee(6).
    fee += StoneConfig::GetFee(before + ++levels);
  }
  Upgrade(
      Cost().Material(material, fee), kShortOfMaterials,
      [this, levels] {
        for (int i = 0; i < levels; ++i) Record().AddLevel(MainIndex, StoneId);
      },
      Reach::Hero);
  Show();
}

void Panel_Stone::OpenSocket() {
  const int open = OpenSockets(Record());
  if (open >= kSocketCount) return;
  // With two sockets open, the third costs 2 drills. The count goes up only once they are paid.
  if (TryPay(Cost().Material(kDrill, open), kShortOfMaterials)) Record().AddCount();
  Show();
}

void Panel_Stone::Restore() {
  ItemList refund;
  // The refund must be drawn up while List still holds the gems. One at level 3 gives back
  // GetTotalFee(3) of its own material.
  for (const auto& [socket, gem] : Record().List) {
    refund.push_back(ItemHelper::BuildMaterial(Gem(gem.StoneId).ItemId,
                                               StoneConfig::GetTotalFee(gem.StoneLevel.Data)));
  }
  if (!TryPay(Cost().Fee(kRestoreFee), "金币不足100京", refund)) return;
  // Reached only after payment, so a refusal leaves the gems in place. SetCount is not touched,
  // and the opened sockets stay open.
  Record().List.clear();
  Game().UpdateInfo();
  Show();
}

}  // namespace idle
