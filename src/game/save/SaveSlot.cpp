#include "game/save/SaveSlot.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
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

constexpr std::string_view kCountSuffix = ".saveCount";

std::optional<std::string> CountText(std::optional<std::int64_t> count) {
  if (!count) return std::nullopt;
  return std::to_string(*count);
}

// A count that does not read as one is none: the backup then ranks by its income alone.
std::optional<std::int64_t> ReadCount(const std::optional<std::string>& text) {
  std::int64_t count = 0;
  if (!text) return std::nullopt;
  if (std::from_chars(text->data(), text->data() + text->size(), count).ec != std::errc{}) {
    return std::nullopt;
  }
  return count;
}

}  // namespace

SaveSlot::SaveSlot(std::string_view path, std::string keyName)
    : path_(fmt::format("{}/{}", Files().DataFolder(), path)),
      keyName_(std::move(keyName)),
      countName_(keyName_ + std::string(kCountSuffix)),
      nextKeyName_(keyName_ + ".next"),
      nextCountName_(nextKeyName_ + std::string(kCountSuffix)) {}

void SaveSlot::Touch() const {
  if (!Files().Exists(path_)) Files().Write(path_, "");
}

std::optional<std::string> SaveSlot::Read() const {
  if (!Files().Exists(path_)) return std::nullopt;
  const std::string content = ReadFile();
  if (content.empty()) return std::nullopt;
  if (auto document = Decrypt(content, nextKeyName_)) return document;
  if (auto document = Decrypt(content, keyName_)) return document;
  throw std::runtime_error("No stored key opens " + path_);
}

void SaveSlot::Write(std::string_view document, std::optional<std::int64_t> count) const {
  const std::string key = NewKey();
  const std::string content = EncryptionHelper::AesEncrypt(document, key);
  if (content.empty()) throw std::runtime_error("The save could not be encrypted");

  FinishInterruptedWrite();
  const FilePlace place = Files().PlaceOf(path_);
  try {
    Files().WriteDraft(place, content);
    Preferences().Change({{nextKeyName_, key}, {nextCountName_, CountText(count)}});
    Files().Rename(place.draft, place.file);
  } catch (...) {
    if (const auto failure = RemoveDraft(Files(), place.draft)) {
      Log::Warning(fmt::format("{} stays: {}", place.draft, *failure));
    }
    throw;
  }
  Preferences().Change({{keyName_, key},
                        {countName_, CountText(count)},
                        {nextKeyName_, std::nullopt},
                        {nextCountName_, std::nullopt}});
}

std::optional<std::int64_t> SaveSlot::Count() const {
  return ReadCount(Preferences().Get(HoldsWriteUnderWay() ? nextCountName_ : countName_));
}

// The write stopped after its rename: the file opens only with the key of the write under way.
bool SaveSlot::HoldsWriteUnderWay() const {
  return Preferences().Get(nextKeyName_) && Files().Exists(path_) &&
         Decrypt(ReadFile(), nextKeyName_);
}

std::string SaveSlot::ReadFile() const { return Files().Read(Files().PlaceOf(path_).file); }

// Such a write left the file's only key, and its count, where this write puts its own.
void SaveSlot::FinishInterruptedWrite() const {
  if (!HoldsWriteUnderWay()) return;
  Preferences().Change({{keyName_, Preferences().Get(nextKeyName_)},
                        {countName_, Preferences().Get(nextCountName_)}});
}

bool SaveSlot::HasKey() const { return Preferences().Get(keyName_).has_value(); }

std::string SaveSlot::KeepAside() const {
  if (!Files().Exists(path_)) return "";
  const FilePlace place = Files().PlaceOf(path_);
  const std::string suffix = UnusedSuffix(Files(), path_, ".unreadable");
  const std::string kept = path_ + suffix;
  const std::array names{keyName_, nextKeyName_};
  for (const std::string& name : names) {
    if (const auto key = Preferences().Get(name)) Preferences().Set(name + suffix, *key);
  }
  if (place.throughLink) {
    KeepCopy(place, kept);
  } else {
    Files().Rename(path_, kept);
  }
  // Else the empty file in its place would count as one that lost its save.
  for (const std::string& name : names) Preferences().Remove(name);
  return kept;
}

// Renaming the link would keep only the way to the file, which changes as the file does, and the
// next save would cut the link loose. The bytes are copied beside the link instead, and the file
// at its end emptied, as a rename leaves the slot. Where the file cannot be emptied, the copy goes
// again, so that the next try, at every save, does not pile up copies.
void SaveSlot::KeepCopy(const FilePlace& place, const std::string& kept) const {
  Files().Write(kept, Files().Read(place.file));
  try {
    Files().WriteDraft(place, "");
    Files().Rename(place.draft, place.file);
  } catch (...) {
    RemoveDraft(Files(), place.draft);
    RemoveDraft(Files(), kept);
    throw;
  }
}

}  // namespace idle
