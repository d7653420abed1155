#include "game/save/SaveSlot.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "core/EncryptionHelper.h"
#include "core/Log.h"
#include "engine/Engine.h"

namespace idle {
namespace {

IFileSystem& Files() { return Engine::Get().Files(); }
IPreferences& Preferences() { return Engine::Get().Preferences(); }

// The first 16 characters of a random identifier, whose third group starts with its version, 4.
std::string NewKey() {
  const std::uint64_t bits = Engine::Get().Random().NextBits();
  return fmt::format("{:08x}-{:04x}-4{:x}", bits >> 32, (bits >> 16) & 0xFFFF, bits & 0xF);
}

// A wrong key leaves valid padding once in 256 times, so the braces are checked too.
std::optional<std::string> Decrypt(const std::string& content, const std::string& keyName) {
  const std::optional<std::string> key = Preferences().Get(keyName);
  if (!key || content.empty()) return std::nullopt;
  std::string document = EncryptionHelper::AesDecrypt(content, *key);
  const std::size_t last = document.find_last_not_of(" \r\n");
  if (!document.starts_with('{') || document[last] != '}') return std::nullopt;
  return document;
}

}  // namespace

SaveSlot::SaveSlot(std::string_view path, std::string keyName)
    : path_(fmt::format("{}/{}", Files().DataFolder(), path)),
      keyName_(std::move(keyName)),
      nextKeyName_(keyName_ + ".next") {}

void SaveSlot::Touch() const {
  if (!Files().Exists(path_)) Files().Write(path_, "");
}

std::optional<std::string> SaveSlot::Read() const {
  if (!Files().Exists(path_)) return std::nullopt;
  const std::string content = Files().Read(path_);
  if (content.empty()) return std::nullopt;
  if (auto document = Decrypt(content, nextKeyName_)) return document;
  if (auto document = Decrypt(content, keyName_)) return document;
  throw std::runtime_error("No stored key opens " + path_);
}

void SaveSlot::Write(std::string_view document) const {
  const std::string key = NewKey();
  const std::string content = EncryptionHelper::AesEncrypt(document, key);
  if (content.empty()) throw std::runtime_error("The save could not be encrypted");

  FinishInterruptedWrite();
  const std::string draft = path_ + ".new";
  try {
    Files().Write(draft, content);
    Preferences().Set(nextKeyName_, key);
    Files().Rename(draft, path_);
  } catch (...) {
    RemoveDraft(draft);
    throw;
  }
  Preferences().Set(keyName_, key);
  Preferences().Remove(nextKeyName_);
}

// What a full disk let through is of no use, and would only take room from the next write.
void SaveSlot::RemoveDraft(const std::string& draft) {
  try {
    Files().Remove(draft);
  } catch (const std::exception& failure) {
    // Then the next write replaces it.
    Log::Warning(fmt::format("{} stays: {}", draft, failure.what()));
  }
}

// A write that stopped after its rename left the file's only key where this write puts its own.
void SaveSlot::FinishInterruptedWrite() const {
  const std::optional<std::string> nextKey = Preferences().Get(nextKeyName_);
  if (nextKey && Files().Exists(path_) && Decrypt(Files().Read(path_), nextKeyName_)) {
    Preferences().Set(keyName_, *nextKey);
  }
}

bool SaveSlot::HasKey() const { return Preferences().Get(keyName_).has_value(); }

std::string SaveSlot::KeepAside() const {
  if (!Files().Exists(path_)) return "";
  const std::string suffix = UnusedSuffix(Files(), path_, ".unreadable");
  const std::array names{keyName_, nextKeyName_};
  for (const std::string& name : names) {
    if (const auto key = Preferences().Get(name)) Preferences().Set(name + suffix, *key);
  }
  Files().Rename(path_, path_ + suffix);
  // Else the empty file made in its place would count as one that lost its save.
  for (const std::string& name : names) Preferences().Remove(name);
  return path_ + suffix;
}

}  // namespace idle
