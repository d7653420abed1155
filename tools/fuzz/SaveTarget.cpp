// A saved game, both as the encrypted file and as the document inside it.

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "core/EncryptionHelper.h"
#include "core/json/JsonWriter.h"
#include "fuzz/Target.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "headless/SamplePlayers.h"
#include "items/ItemJson.h"
#include "profile/SkillData.h"
#include "profile/User.h"

namespace idle::FuzzTarget {
namespace {

constexpr std::string_view kKey = "0123456789abcdef";

template <class Member>
std::string DocumentOf(std::string_view name, const Member& member) {
  return fmt::format(R"({{"{}":{}}})", name, json::Serialize(member));
}

}  // namespace

// A whole late save is too long to mutate well, so each of its members, and each kind of bag entry,
// makes a document of its own.
std::vector<std::string> Samples() {
  const std::string newPlayer = UserData::ToJson(Player());
  std::vector samples{newPlayer, EncryptionHelper::AesEncrypt(R"({"Name":"传奇"})", kKey)};
  SamplePlayers::MakeLateGame();
  const auto addMember = [&](std::string_view name, const auto& member) {
    samples.push_back(DocumentOf(name, member));
  };
  Player().Members(addMember);
  std::set<ItemType> kinds;
  for (const BoxItemPtr& cell : Player().Bags) {
    if (kinds.insert(cell->Item->Type).second) addMember("Bags", std::vector{cell});
  }
  return samples;
}

void Read(std::string_view bytes) {
  UserData::FromJson(EncryptionHelper::AesDecrypt(bytes, kKey));

  const auto player = UserData::PlayableFromJson(bytes);
  if (!player) return;
  UserData::Repair(*player);
  const std::string saved = UserData::ToJson(*player);
  const auto again = UserData::FromJson(saved);
  if (!again || UserData::ToJson(*again) != saved) {
    throw std::logic_error("a player that was read does not survive its next save");
  }
}

}  // namespace idle::FuzzTarget
