#pragma once

#include <string_view>

// Keys and addresses that are chosen when the game is built. The README lists their CMake names.
namespace idle::BuildSettings {

// Encrypts the cloud copy of the save.
std::string_view AesKey();
// The salt of EncryptionHelper::Md5.
std::string_view Md5Salt();
// Encrypts the table archive.
std::string_view DataKey();
// Signs requests to the online service.
std::string_view SignKey();
// The address of the online service, without the "/public/" path. The command line overrides it.
std::string_view ServerUrl();
// Typed into the settings, it reveals the account and the cloud save.
std::string_view CloudCode();
// Names the game in crash reports.
std::string_view CrashAppId();

}  // namespace idle::BuildSettings
