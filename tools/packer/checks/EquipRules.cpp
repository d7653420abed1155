/*
 * Checks the equipment tables against each other, so that pieces, random attributes, grades, fees
 * and gem sockets fit together. kTiers is the common ground: it gives the part range and top
 * quality of each Cycle, and both CheckPieces and CheckGrades measure the tables by it.
 * CheckEquipRules runs the five groups of checks, which share no state beyond the GameData they
 * read and report to.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "packer/checks/Checks.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

// The equipment of one Cycle.
struct Tier {
  int firstPart;
  int lastPart;
  int topQuality;
};

// The index is the Cycle, so the order matters and a new Cycle goes at the end. Cycles 1 and 2
// share the parts 1 to 10 and differ only in quality.
const std::vector<Tier> kTiers{{11, 14, 0}, {1, 10, 5},  {1, 10, 6},
                               {21, 30, 7}, {31, 40, 8}, {41, 50, 9}};
constexpr int kRedCycle = 2;
constexpr int kLastNormalPart = 10;
// The message in CheckSockets spells out this 3, so the two change together.
constexpr int kSocketsPerSlot = 3;

// How many entries a pool can give one piece before every attribute has reached its MaxCount.
int PoolSize(const Sheet& entries, int cycle, int part, int role) {
  // Several entries may offer one attribute, and the highest MaxCount wins instead of adding up.
  // Counts of 2 and 3 for one attribute and 1 for another make a pool of 4.
  std::map<int, int> mostByAttribute;
  for (const SheetRow* entry :
       Where(entries, {{"Cycle", {cycle}}, {"Role", {0, role}}, {"PartList", {part}}})) {
    int& most = mostByAttribute[entry->Int("AttrId")];
    most = std::max(most, entry->Int("MaxCount"));
  }
  int size = 0;
  for (const auto& [attribute, most] : mostByAttribute) size += most;
  return size;
}

// Bracelets and rings pair with a second copy of themselves, the other parts with a neighbour.
int PartnerId(const SheetRow& piece) {
  // A piece of Part 3 with id n pairs with n + 1, and one of Part 4 with n - 1, so the ids of a
  // pair must be adjacent. For Parts 5 and 7 the piece finds itself.
  constexpr int kBracelet = 5;
  constexpr int kRing = 7;
  const int part = piece.Int("Part");
  if (part == kBracelet || part == kRing) return piece.Id();
  return piece.Id() + (part % 2 == 1 ? 1 : -1);
}

void CheckPieces(GameData& data) {
  const Sheet& pieces = data["EquipConfig"];
  std::set<Values> poolsSeen;
  for (const SheetRow& piece : pieces) {
    const int cycle = piece.Int("Cycle");
    const int part = piece.Int("Part");
    const int role = piece.Int("Role");
    // Keeps the index into kTiers in range.
    if (cycle < 0 || cycle >= std::ssize(kTiers)) continue;
    const Tier& tier = kTiers[cycle];
    if (part < tier.firstPart || part > tier.lastPart) {
      data.Fault(piece, fmt::format("Cycle {} has the parts {} to {}", cycle, tier.firstPart,
                                    tier.lastPart));
    }
    if (part <= kLastNormalPart) {
      Expect(data, piece, pieces.Find(PartnerId(piece)) != nullptr, "its set partner is missing");
    }
    // Each pool is measured once per Cycle, Part and Role. RandomAttr is tested first so that a
    // piece without a random pool does not mark the combination as seen.
    if (piece.Int("RandomAttr") == 0 && poolsSeen.insert({cycle, part, role}).second) {
      Expect(data, piece, PoolSize(data["AttrEntryConfig"], cycle, part, role) >= tier.topQuality,
             fmt::format("its pool cannot fill {} entries", tier.topQuality));
    }
  }
}

void CheckEntries(GameData& data) {
  for (const SheetRow& entry : data["AttrEntryConfig"]) {
    Expect(data, entry, entry.Int("MinValue") <= entry.Int("MaxValue"),
           "MinValue is above MaxValue");
  }
  for (const SheetRow* entry : Where(data["AttrEntryConfig"], {{"Cycle", {1, kRedCycle}}})) {
    const RowList hones = Where(data["EquipHoneConfig"], {{"AttrId", entry->Ints("AttrId")}});
    // The first hone row found for the attribute decides. The test for an empty list must come
    // first, since front needs a row.
    Expect(data, *entry,
           !hones.empty() && hones.front()->Int("StartValue") >= entry->Int("MaxValue"),
           "needs a hone row whose StartValue reaches its MaxValue");
  }
  for (const SheetRow& gift : data["GiftPackEquipConfig"]) {
    RequireEach(data, "AttrEntryConfig",
                {{"Cycle", gift.Ints("Cycle")}, {"AttrId", gift.Ints("AttrIdList")}});
  }
}

void CheckGrades(GameData& data) {
  const Sheet& grades = data["EquipGradeConfig"];
  RequireDistinct(data, Where(grades, {}), {"Part", "Layer"});
  for (std::size_t cycle = kRedCycle; cycle < kTiers.size(); ++cycle) {
    const Tier& tier = kTiers[cycle];
    // Only parts that some piece really has are asked for, narrowed to the range of this tier.
    Key parts{"Part", ValuesOf(data["EquipConfig"], "Part")};
    std::erase_if(parts.values,
                  [&](int part) { return part < tier.firstPart || part > tier.lastPart; });
    // The highest layer of any part sets the demand for all parts of the tier. If one part reaches
    // Layer 4 and another stops at 3, the second lacks a row. Starting at 1 asks for a first layer
    // even where no grades exist.
    int topLayer = 1;
    for (const SheetRow* step : Where(grades, {parts}))
      topLayer = std::max(topLayer, step->Int("Layer"));
    RequireEach(data, grades.Name(),
                {parts, {"Quanlity", {tier.topQuality}}, {"Layer", Run(1, topLayer)}});
  }
  for (const SheetRow& step : grades) {
    Expect(data, step, step.Int("MetailId") != step.Int("MetailId1"),
           "its two materials must differ");
  }
}

void CheckStrengthFees(GameData& data) {
  for (const SheetRow& band : data["EquipStrengthFeeConfig"]) {
    const double level = band.Number("EndLevel");
    // Fee times the sum of 1 to EndLevel: a Fee of 1000 at level 100 gives 5,050,000. Working in
    // double lets the product pass the 64-bit limit here without wrapping, so it can still be
    // compared.
    Expect(data, band, band.Number("Fee") * level * (level + 1) / 2 < 0x1p63,
           "its last fee passes 64 bits");
  }
}

void CheckSockets(GameData& data) {
  for (const SheetRow& slot : data["StoneSetConfig"]) {
    const RowList gems = Where(data["StoneConfig"], {{"Type", slot.Ints("TypeList")}});
    Expect(data, slot, gems.size() >= kSocketsPerSlot,
           "must allow a different gem for each of its 3 sockets");
  }
}

}  // namespace

void CheckEquipRules(GameData& data) {
  CheckPieces(data);
  CheckEntries(data);
  CheckGrades(data);
  CheckStrengthFees(data);
  CheckSockets(data);
}

}  // namespace idle::packer
