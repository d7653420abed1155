/*
 * Turns a seed into a starting player and measures how long such a start takes on the game's
 * clock. The player is made in a first start without windows, then the game quits and starts
 * again, and play goes on from that second start. The measurement rehearses this same sequence, so
 * a step added to it is timed as well.
 */
#include "playthrough/random/Starts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include "config/tables/goods/ItemTables.h"
#include "game/GameProcessor.h"
#include "headless/HeadlessGame.h"
#include "headless/SamplePlayers.h"
#include "items/BoxItem.h"
#include "items/ItemHelper.h"
#include "playthrough/random/Dice.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

struct Sample {
  const char* name;
  void (*make)();
};

constexpr std::array<Sample, 3> kSamples{{{"an early player", [] {}},
                                          {"a middle player", SamplePlayers::MakeMiddleGame},
                                          {"a late player", SamplePlayers::MakeLateGame}}};

constexpr double kFortune = 1e40;
constexpr std::int64_t kHeap = 100'000'000;
constexpr int kEntriesKeptOneIn = 8;

// Room in the bag, heaps of every material, and the level for a rebirth.
void GrantMeans(User& user, Dice& dice) {
  // Each entry stays with a chance of one in eight, so some of the old bag remains among the
  // heaps.
  std::erase_if(user.Bags, [&](const BoxItemPtr&) { return !dice.OneIn(kEntriesKeptOneIn); });
  ItemList heaps;
  for (const ItemConfig& row : ItemConfigCategory::Instance().GetAll()) {
    const ItemType type{row.Type};
    if (!ItemHelper::IsStackable(type) || type == ItemType::Artifact) continue;
    // A row whose MaxNum is 999 gets 999 of the item, not the whole heap.
    heaps.push_back(ItemHelper::BuildItem(type, row.Id, 1, std::min(kHeap, row.MaxNum)));
  }
  user.Bag().Receive(heaps);
  user.MagicGold.Data = kFortune;
  user.MagicLevel.Data = user.GetMaxLevel();
}

}  // namespace

std::string StartAsSamplePlayer(HeadlessGame& game, std::uint64_t seed) {
  // Remainders by 3 and by 2 pair up differently over six seeds: 0 is early with means, 1 middle
  // without, 2 late with, 3 early without, 4 middle with, 5 late without.
  const Sample& sample = kSamples.at(seed % kSamples.size());
  const bool hasMeans = seed % 2 == 0;
  Dice dice(seed);
  game.StartWithoutWindows();
  sample.make();
  // Has to come after the sample is made and before the game quits, as it changes the player of
  // the running game.
  if (hasMeans) GrantMeans(Player(), dice);
  game.Quit();
  game.Start();
  return fmt::format("{}{}", sample.name, hasMeans ? " with means" : "");
}

double SecondsToStartAsSamplePlayer(double frameSeconds) {
  static std::map<double, double> measured;
  // Found only for exactly the same frame length; another length is rehearsed anew.
  if (const auto known = measured.find(frameSeconds); known != measured.end()) return known->second;
  HeadlessGame rehearsal;
  rehearsal.FrameSeconds = frameSeconds;
  const auto from = rehearsal.Clock().Now();
  StartAsSamplePlayer(rehearsal, 0);
  const std::chrono::duration<double> took = rehearsal.Clock().Now() - from;
  return measured[frameSeconds] = took.count();
}

}  // namespace idle
