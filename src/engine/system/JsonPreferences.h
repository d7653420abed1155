#pragma once

#include <map>
#include <string_view>

#include "engine/Services.h"

namespace idle {

// The preferences as prefs.json in the data folder: a flat JSON object of texts, replaced
// atomically where it lies, at the end of a link too. The file is read once, on first use: only a
// file that is not there then holds no texts. A file that is there but cannot be read throws
// UnreadableStore, for it may hold the keys of every save. One that reads but does not parse is
// copied aside as prefs.json.damaged1 (or 2, and so on: none is written over), and the store starts
// with the name/value pairs that it still holds; the next change replaces it. A change that cannot
// be stored leaves the store as it was, so that a disk that is away for a while costs no key.
class JsonPreferences final : public IPreferences {
 public:
  // The file's name in the data folder.
  static constexpr std::string_view kFileName = "prefs.json";

  // The log is told of a damaged file; without one, nobody is.
  JsonPreferences(IFileSystem& files, IPlatformLog& log);
  explicit JsonPreferences(IFileSystem& files);

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;
  void Change(const Changes& changes) override;

 private:
  using Values = std::map<std::string, std::string>;

  const Values& Current() const;
  Values ReadFile() const;
  std::optional<std::string> ReadText() const;
  Values Salvage(const std::string& damaged) const;
  void Store(Values values);
  bool IsRenamed(const std::string& draft) const;

  IFileSystem& files_;
  IPlatformLog* log_ = nullptr;
  std::string path_;
  mutable std::optional<Values> values_;
};

}  // namespace idle
