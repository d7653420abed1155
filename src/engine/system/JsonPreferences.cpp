#include "engine/system/JsonPreferences.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <string_view>
#include <system_error>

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

constexpr auto kNone = std::string_view::npos;

std::size_t SkipSpace(std::string_view json, std::size_t at) {
  while (at < json.size() && std::string_view(" \t\r\n").find(json[at]) != kNone) ++at;
  return at;
}

// Just past the JSON text that starts at `from`, or none when no text starts there or it is not
// closed.
std::size_t EndOfText(std::string_view json, std::size_t from) {
  if (from >= json.size() || json[from] != '"') return kNone;
  for (std::size_t at = from + 1; at < json.size(); ++at) {
    if (json[at] == '\\') {
      ++at;
    } else if (json[at] == '"') {
      return at + 1;
    }
  }
  return kNone;
}

std::optional<std::string> TextBetween(std::string_view json, std::size_t from, std::size_t end) {
  rapidjson::Document text;
  text.Parse(json.data() + from, end - from);
  if (text.HasParseError() || !text.IsString()) return std::nullopt;
  return TextOf(text);
}

// Adds the `"name": "value"` that starts at `from`, if there is one, and returns where to look on.
std::size_t TakePair(std::string_view json, std::size_t from, Texts& texts) {
  const std::size_t nameEnd = EndOfText(json, from);
  if (nameEnd == kNone) return kNone;
  const std::size_t colon = SkipSpace(json, nameEnd);
  if (colon >= json.size() || json[colon] != ':') return nameEnd;
  const std::size_t value = SkipSpace(json, colon + 1);
  const std::size_t valueEnd = EndOfText(json, value);
  if (valueEnd == kNone) return nameEnd;
  const auto name = TextBetween(json, from, nameEnd);
  const auto text = TextBetween(json, value, valueEnd);
  if (!name || !text) return nameEnd;
  texts[*name] = *text;
  return valueEnd;
}

// Every `"name": "value"` that the text still holds, wherever the damage lies.
Texts ScanPairs(std::string_view json) {
  Texts texts;
  for (std::size_t at = json.find('"'); at != kNone;) {
    const std::size_t next = TakePair(json, at, texts);
    at = next == kNone ? kNone : json.find('"', next);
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

}  // namespace

JsonPreferences::JsonPreferences(IFileSystem& files)
    : files_(files), path_(files.DataFolder() + "/" + std::string(kFileName)) {}

JsonPreferences::JsonPreferences(IFileSystem& files, IPlatformLog& log) : JsonPreferences(files) {
  log_ = &log;
}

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

void JsonPreferences::Change(const Changes& changes) {
  auto changed = Current();
  for (const auto& [key, value] : changes) {
    if (value) {
      changed[key] = *value;
    } else {
      changed.erase(key);
    }
  }
  if (changed != Current()) Store(std::move(changed));
}

const JsonPreferences::Values& JsonPreferences::Current() const {
  if (!values_) values_ = ReadFile();
  return *values_;
}

JsonPreferences::Values JsonPreferences::ReadFile() const {
  const std::optional<std::string> text = ReadText();
  if (!text) return {};
  if (auto values = Parse(*text)) return *std::move(values);
  return Salvage(*text);
}

// Only a missing file holds no texts.
std::optional<std::string> JsonPreferences::ReadText() const {
  try {
    if (!files_.Exists(path_)) return std::nullopt;
    return files_.Read(files_.PlaceOf(path_).file);
  } catch (const std::system_error& failure) {
    throw UnreadableStore(path_, failure.code(), failure.code().message());
  } catch (const std::exception& failure) {
    throw UnreadableStore(path_, {}, failure.what());
  }
}

// The damaged file stays in place until the next change, so that a run which ends before one finds
// it again.
JsonPreferences::Values JsonPreferences::Salvage(const std::string& damaged) const {
  Values values = ScanPairs(damaged);
  const std::string copy = path_ + UnusedSuffix(files_, path_, ".damaged");
  std::string kept = "kept as " + copy;
  try {
    files_.Write(copy, damaged);
  } catch (const std::exception& failure) {
    kept = "no copy kept: " + std::string(failure.what());
  }
  if (log_) {
    log_->Write(LogLevel::Warning, path_ + " is damaged, " + kept + "; " +
                                       std::to_string(values.size()) + " texts read from it");
  }
  return values;
}

// What the store holds is what the file holds: after a failure, the texts from before it, unless
// the new file took their place before the failure, as when only the sync of its folder failed.
// Read again instead, the file of a disk that is away would read as one that holds nothing.
void JsonPreferences::Store(Values values) {
  const FilePlace place = files_.PlaceOf(path_);
  try {
    files_.WriteDraft(place, ToJson(values));
  } catch (...) {
    RemoveDraft(files_, place.draft);
    throw;
  }
  try {
    files_.Rename(place.draft, place.file);
  } catch (...) {
    if (IsRenamed(place.draft)) values_ = std::move(values);
    RemoveDraft(files_, place.draft);
    throw;
  }
  values_ = std::move(values);
}

// A draft that is gone after its rename failed took the file's place. One that the disk cannot
// tell of is taken as not renamed: the texts from before stay, and the next change writes anew.
bool JsonPreferences::IsRenamed(const std::string& draft) const {
  try {
    return !files_.Exists(draft);
  } catch (...) {
    return false;
  }
}

}  // namespace idle
