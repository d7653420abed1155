#pragma once

#include <string>
#include <string_view>

// The stored form of one table: Base64(AES(Base64(protobuf message))).
namespace idle::TableAsset {

// Throws if the key is not an AES key.
std::string Seal(std::string_view message, std::string_view key);

// The message. Throws for a missing or wrong key and for damaged text.
std::string Open(std::string_view text, std::string_view key);

}  // namespace idle::TableAsset
