// The player as JSON. The codec is heavy to compile, so it is instantiated here alone.

#include <exception>

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "game/save/UserData.h"
#include "items/ItemJson.h"
#include "profile/SkillData.h"
#include "profile/User.h"

namespace idle::UserData {

std::string ToJson(const User& user) { return json::Serialize<UserDocument>(user); }

std::unique_ptr<User> FromJson(std::string_view json) {
  auto user = std::make_unique<User>();
  // A document without a hero-phantom record has today's run still to come.
  user->HeroPhatomData.Count.Data = 1;
  try {
    json::Deserialize<UserDocument>(json, *user);
    return user;
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
    return nullptr;
  }
}

}  // namespace idle::UserData
