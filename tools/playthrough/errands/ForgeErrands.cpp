// The forge's work on slots and worn equipment: refining, reforming, gems, grading, honing and
// refreshing.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ItemHelper.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Shopping.h"
#include "profile/User.h"

namespace idle {
namespace {

using fmt::format;

// Turns the player's slots, gems and worn pieces into offers, which hold an operation name, a way
// to read the level, a cost and the buttons to press, and hands them to Shop with the forge tab
// they belong to. Refreshing does not go through Shop: it rolls new entries on one worn red piece
// and accepts a result only if it holds more wanted entries than before. ForgeErrands pairs these
// entry points with the operation names they report.
constexpr int kSlotCount = 10;

// Every family's slots begin after a multiple of ten.
std::string CellOf(int slot, std::string_view list = "items") {
  // Slots count from one and cells from zero, and the remainder folds later families onto the same
  // ten cells: slot 1 gives cell 0, slot 10 gives 9 and slot 11 gives 0 again.
  return format("{}/{}/toggle", list, (slot - 1) % kSlotCount);
}

Offers Refinements() {
  Offers offers;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // A function rather than a number, so that the level can be read afresh later. It captures the
    // slot by value because the offer outlives the loop.
    const auto level = [slot] { return ValueOr(Player().MagicEquipRefine, slot).Data; };
    const auto next = level() + 1;
    const auto* band = EquipRefineConfigCategory::Instance().GetByLevel(next);
    // A level without a band or above the player's limit yields no offer, and the null test must
    // come before a fee is read from the band.
    if (!band || next > Player().GetRefineLimit()) continue;
    offers.push_back({"refine",
                      level,
                      Cost().Material(ItemHelper::SpecialId_EquipRefineStone, band->GetFee(next)),
                      {CellOf(slot), "Btn_Refine"}});
  }
  return offers;
}

Offers Reforms() {
  // The table's gold fee counts in units of this size, so a fee of 3 costs 3e16 gold.
  constexpr double kGoldPerFee = 1e16;
  Offers offers;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto level = [slot] { return ValueOr(Player().MagicEquipReform, slot).Data; };
    const auto next = level() + 1;
    const auto* band = EquipReformFeeConfigCategory::Instance().GetByLevel(next);
    if (!band || next > Player().GetReformLimit(slot)) continue;
    offers.push_back({"reform",
                      level,
                      Cost()
                          .Material(ItemHelper::SpecialId_Reform_Stone, band->StoneFee)
                          .Gold(band->GetFee(next) * kGoldPerFee),
                      {CellOf(slot), "Btn_Reform"}});
  }
  return offers;
}

// The socket's own gem, or else the most plentiful kind that it may take. Null if there is none.
const StoneConfig* GemFor(int slot, int socket) {
  const auto& gems = StoneConfigCategory::Instance();
  const StoneRecord& sockets = Player().GetStoneRecord(slot);
  // A filled socket stays with its gem, however many of another kind are in stock.
  if (const int id = sockets.GetStoneId(socket); id > 0) return &gems.Get(id);
  const std::vector<int> taken = sockets.GetExcludeStoneId(socket);
  const auto fitting = gems.FindAll([&](const StoneConfig& gem) {
    return std::ranges::count(StoneSetConfigCategory::Instance().Get(slot).TypeList, gem.Type) >
               0 &&
           std::ranges::count(taken, gem.Id) == 0;
  });
  // The maximum of an empty range is undefined, so this test must stay ahead of it. If no fitting
  // gem is in stock, the counts tie and the first fitting kind is still returned.
  if (fitting.empty()) return nullptr;
  return std::ranges::max(
      fitting, {}, [](const StoneConfig* gem) { return Player().GetMaterialCount(gem->ItemId); });
}

Offers GemsAndSockets() {
  constexpr int kMostSockets = 3;
  Offers offers;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // One socket more than SetCount is open. With a count of 0 the next socket costs 1 stone, with
    // 1 it costs 2, and with 2 all three are open and no socket is offered.
    const auto open = [slot] { return Player().GetStoneRecord(slot).SetCount + 1; };
    if (open() < kMostSockets) {
      offers.push_back({"gem socket",
                        open,
                        Cost().Material(ItemHelper::SpecialId_Stone_Set, open()),
                        {CellOf(slot), "Btn_Active"}});
    }
    for (int socket = 1; socket <= open(); ++socket) {
      const StoneConfig* gem = GemFor(slot, socket);
      if (!gem) continue;
      const auto level = [=] { return Player().GetStoneRecord(slot).GetStoneLevel(socket); };
      // The position in the whole table picks the row of the gem list, so the pointer must lead
      // into the table itself and not to a copy.
      const auto kind = gem - StoneConfigCategory::Instance().GetAll().data();
      offers.push_back({"gem",
                        level,
                        Cost().Material(gem->ItemId, StoneConfig::GetFee(level() + 1)),
                        {CellOf(slot), CellOf(socket, "mainList"),
                         format("stoneList/{}/toggle", kind), "Btn_OK"}});
    }
  }
  return offers;
}

void WorkOnSlots(PlayHour& hour) {
  Shop(hour, ForgeTab({"toggle_Slot", "toggle_Refine"}), Refinements);
  Shop(hour, ForgeTab({"toggle_Slot", "toggle_Reform"}), Reforms);
  Shop(hour, ForgeTab({"toggle_Slot", "toggle_Stone"}), GemsAndSockets);
}

struct Grading {
  std::string_view operation;
  const char* toggle;
  EquipFamily family;
  int quality;
};

// GradePieces and ForgeErrands both walk this table, which keeps the names on the offers and on
// the errand the same.
constexpr std::array<Grading, 4> kGradings{{
    {"red grade", "toggle_Grade", EquipFamily::Normal, kRedQuality},
    {"golden grade", "toggle_Grade_Golden", EquipFamily::Golden, kGoldenQuality},
    {"dark-gold grade", "toggle_Grade_Dark", EquipFamily::DarkGold, kDarkGoldQuality},
    {"chaos grade", "toggle_Grade_Hundun", EquipFamily::Hundun, kHundunQuality},
}};

Offers Grades(const Grading& grading) {
  Offers offers;
  for (const auto& [slot, piece] : Player().CurrentPlan(grading.family)) {
    const auto* step =
        EquipGradeConfigCategory::Instance().GetStep(piece->Part, piece->Layer, grading.quality);
    if (!step || piece->Quality < grading.quality) continue;
    offers.push_back({grading.operation,
                      [worn = piece] { return worn->Layer; },
                      Cost()
                          .Material(step->MetailId, step->MetailCount)
                          .Material(step->MetailId1, step->MetailCount1),
                      {CellOf(slot), "Btn_OK"}});
  }
  return offers;
}

void GradePieces(PlayHour& hour) {
  for (const Grading& grading : kGradings) {
    Shop(hour, ForgeTab({"toggle_Equip", grading.toggle}), [&] { return Grades(grading); });
  }
}

EquipPlan WornRedPieces() {
  EquipPlan red;
  for (const auto& [slot, piece] : Player().CurrentPlan(EquipFamily::Normal)) {
    if (piece->Quality >= kRedQuality) red[slot] = piece;
  }
  return red;
}

Offers Hones() {
  const auto& table = EquipHoneConfigCategory::Instance();
  Offers offers;
  for (const auto& [slot, piece] : WornRedPieces()) {
    for (int entry = 0; entry < std::ssize(piece->AttrEntryList); ++entry) {
      const auto [attrId, value] = piece->AttrEntryList[entry];
      const auto level = [worn = piece, entry] { return worn->GetHoneLevel(entry); };
      // The ceiling depends on the entry's value and the piece's layer as well as on the
      // attribute, so two entries of the same attribute may stop at different levels.
      if (!table.GetByAttrId(attrId) || level() >= table.GetMaxLevel(attrId, value, piece->Layer)) {
        continue;
      }
      offers.push_back({"hone",
                        level,
                        Cost().Material(ItemHelper::SpecialId_Red_Stone,
                                        EquipHoneConfigCategory::GetNeedNumber(level())),
                        {CellOf(slot, "mainList"), format("honeList/{}/toggle", entry), "Btn_OK"}});
    }
  }
  return offers;
}

void HonePieces(PlayHour& hour) { Shop(hour, ForgeTab({"toggle_Equip", "toggle_Hone"}), Hones); }

// What a warrior hopes for in a refresh.
constexpr std::array kWantedEntries{AttributeEnum::AttIncrea, AttributeEnum::PhyAttIncrea,
                                    AttributeEnum::DamageIncrea};

bool IsWanted(int attrId) { return std::ranges::count(kWantedEntries, AttributeEnum{attrId}) > 0; }

// Counts entries and ignores the size of their values. A wanted attribute that occurs twice counts
// as two.
auto WantedIn(const AttrEntries& entries) {
  return std::ranges::count_if(entries, IsWanted, &AttrEntry::first);
}

// False when no candidate is on show.
bool JudgeCandidate(PlayHour& hour, const Equip& piece) {
  // A tie keeps the present entries: 3 wanted against 2 is accepted, 2 against 2 is cancelled.
  const bool isBetter = WantedIn(piece.Data.GetAttrList()) > WantedIn(piece.AttrEntryList);
  return hour.TryTap(isBetter ? "Btn_OK" : "Btn_Cancle");
}

void RefreshByHand(PlayHour& hour, const Equip& piece) {
  constexpr int kRolls = 10;
  for (int roll = 0; roll < kRolls; ++roll) {
    // The roll comes first and its candidate is answered before the next roll. If either tap
    // fails, the sitting ends and that roll is not counted.
    if (!hour.TryTap("Btn_Refesh") || !JudgeCandidate(hour, piece)) return;
    hour.Used("refresh by hand");
  }
}

// Asks for one of each wanted entry.
void RefreshAutomatically(PlayHour& hour, const Equip& piece) {
  constexpr double kLongestRunSeconds = 30;
  hour.Tap("Panel_Refresh/Btn_Setting");
  // The row advances for unwanted entries too, since it numbers the lines of the settings list and
  // not the wanted ones.
  for (int row = 0; const auto* entry : AttrEntryConfigCategory::Instance().GetRedAttrList()) {
    if (IsWanted(entry->AttrId)) hour.Type(format("ItemList/{}/If_Count", row), "1");
    ++row;
  }
  hour.Tap("Btn_Setting_OK");
  const auto rollsBefore = Player().RedRefreshCount.Data;
  hour.Tap("Btn_Auto");
  hour.WaitUntil([&] { return !hour.CanTap("Btn_Auto_Close"); }, kLongestRunSeconds);
  // If the close button is still there after the wait, tapping it ends the run. If it is gone, the
  // run has ended by itself and a candidate on show is judged.
  if (!hour.TryTap("Btn_Auto_Close")) JudgeCandidate(hour, piece);
  // Tapping the button proves nothing, so the run counts only if the refresh counter has risen.
  if (Player().RedRefreshCount.Data > rollsBefore) hour.Used("automatic refresh");
}

// Saves up for a sitting with the poorest piece. The automatic settings last until the game is
// closed, so the two ways take turns by the day.
void RefreshPoorestPiece(PlayHour& hour) {
  constexpr int kStonesForASitting = 100;
  const EquipPlan pieces = WornRedPieces();
  // Without pieces the search below would give the end iterator, which must not be dereferenced.
  if (pieces.empty()) return;
  if (Player().GetMaterialCount(ItemHelper::SpecailEquipRefreshId) < kStonesForASitting) return;
  const auto poorest = std::min_element(pieces.begin(), pieces.end(), [](auto& a, auto& b) {
    return WantedIn(a.second->AttrEntryList) < WantedIn(b.second->AttrEntryList);
  });
  // If the tab does not open, nothing is rolled. Even days then refresh by hand and odd days
  // automatically.
  if (!ForgeTab({"toggle_Equip", "toggle_Refresh", CellOf(poorest->first)})(hour)) return;
  (hour.Day() % 2 == 0 ? RefreshByHand : RefreshAutomatically)(hour, *poorest->second);
}

}  // namespace

Errands ForgeErrands() {
  Errand grading{GradePieces, {}};
  for (const Grading& family : kGradings) grading.operations.push_back(family.operation);
  return {{WorkOnSlots, {"refine", "reform", "gem", "gem socket"}},
          grading,
          {RefreshPoorestPiece, {"refresh by hand", "automatic refresh"}},
          {HonePieces, {"hone"}}};
}

}  // namespace idle
