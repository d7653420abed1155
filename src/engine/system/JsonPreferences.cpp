#include "engine/system/JsonPreferences.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace idle {
namespace {

using Texts = std::map<std::string, std::string>;

std::string TextOf(const rapidjson::Value& value) {
  return {value.GetString(), value.GetStringLength()};
}

std::optional<Texts> Parse(const std::string& json) {
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError() || !document.IsObject()) return std::nullopt;
  Texts texts;
  for (const auto& member : document.GetObject()) {
    if (member.value.IsString()) texts[TextOf(member.name)] = TextOf(member.value);
  }
  return texts;
}

std::string ToJson(const Texts& texts) {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : texts) {
    writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  }
  writer.EndObject();
  return {buffer.GetString(), buffer.GetSize()};
}

// What a full disk let through is of no use, and would only take room from the next write. False
// when it stays, for the next write to replace.
bool RemoveDraft(IFileSystem& files, const std::string& draft) noexcept {
  try {
    files.Remove(draft);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

JsonPreferences::JsonPreferences(IFileSystem& files)
    : files_(files), path_(files.DataFolder() + "/prefs.json") {}

std::optional<std::string> JsonPreferences::Get(const std::string& key) const {
  const auto entry = Current().find(key);
  if (entry == Current().end()) return std::nullopt;
  return entry->second;
}

void JsonPreferences::Set(const std::string& key, const std::string& value) {
  auto changed = Current();
  changed[key] = value;
  Store(std::move(changed));
}

void JsonPreferences::Remove(const std::string& key) {
  auto changed = Current();
  if (changed.erase(key) > 0) Store(std::move(changed));
}

const JsonPreferences::Values& JsonPreferences::Current() const {
  if (!values_) values_ = ReadFile();
  return *values_;
}

JsonPreferences::Values JsonPreferences::ReadFile() const {
  if (!files_.Exists(path_)) return {};
  if (auto values = Parse(files_.Read(path_))) return *std::move(values);
  files_.Rename(path_, path_ + UnusedSuffix(files_, path_, ".damaged"));
  return {};
}

void JsonPreferences::Store(Values values) {
  // Forgotten first: after a failure the file alone knows whether the change got through.
  values_.reset();
  const auto draft = path_ + ".new";
  try {
    files_.Write(draft, ToJson(values));
    files_.Rename(draft, path_);
  } catch (...) {
    RemoveDraft(files_, draft);
    throw;
  }
  values_ = std::move(values);
}

}  // namespace idle
