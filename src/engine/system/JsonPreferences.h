#pragma once

#include <map>

#include "engine/Services.h"

namespace idle {

// The preferences as prefs.json in the data folder: a flat JSON object of texts, replaced
// atomically. The file is read on first use. One that does not parse is kept aside as
// prefs.json.damaged1 (or 2, and so on: none is written over), since it may hold the keys of a
// save, and the store starts empty.
class JsonPreferences final : public IPreferences {
 public:
  explicit JsonPreferences(IFileSystem& files);

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;

 private:
  using Values = std::map<std::string, std::string>;

  const Values& Current() const;
  Values ReadFile() const;
  void Store(Values values);

  IFileSystem& files_;
  std::string path_;
  mutable std::optional<Values> values_;
};

}  // namespace idle
