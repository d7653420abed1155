#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace idle {

struct FilePlace;

// One encrypted save file, the preference that holds its key and, for a backup, the count of
// periodic saves at which it was written, kept beside the key. Whatever step of a write fails, or
// is the process's last, the slot reads back as the old document with its count or as the new one
// with its own. A file that is a link is read, written and kept aside where the link leads, and the
// link stays. Every operation throws when it fails.
class SaveSlot {
 public:
  // The path is relative to the data folder.
  SaveSlot(std::string_view path, std::string keyName);

  const std::string& Path() const { return path_; }
  // Makes the file, empty, when it is missing.
  void Touch() const;

  // The document; none when the file is missing or empty.
  std::optional<std::string> Read() const;
  // The count changes with the key, in the same writes of the preferences. A write without one
  // leaves the slot without a count.
  void Write(std::string_view document, std::optional<std::int64_t> count = std::nullopt) const;
  // The count of the write that the file holds; none when it was written without one.
  std::optional<std::int64_t> Count() const;
  // The name of the preference that holds the count.
  const std::string& CountName() const { return countName_; }
  // Whether the key of a finished write is stored: then the file has held a save. A first write
  // that stopped before its rename leaves only the key of the write under way.
  bool HasKey() const;
  // Moves the file and its keys to names that no write uses, beside the path: a file at the end of
  // a link is copied there, and emptied. The new path; empty when there was no file.
  std::string KeepAside() const;

 private:
  std::string ReadFile() const;
  void KeepCopy(const FilePlace& place, const std::string& kept) const;
  bool HoldsWriteUnderWay() const;
  void FinishInterruptedWrite() const;

  std::string path_;
  std::string keyName_;
  std::string countName_;
  // Hold the key and the count of a write under way.
  std::string nextKeyName_;
  std::string nextCountName_;
};

}  // namespace idle
