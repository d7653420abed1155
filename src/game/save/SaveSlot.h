#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace idle {

// One encrypted save file and the preference that holds its key. Whatever step of a write fails, or
// is the process's last, the slot reads back as the old document or as the new one. Every operation
// throws when it fails.
class SaveSlot {
 public:
  // The path is relative to the data folder.
  SaveSlot(std::string_view path, std::string keyName);

  const std::string& Path() const { return path_; }
  // Makes the file, empty, when it is missing.
  void Touch() const;

  // The document; none when the file is missing or empty.
  std::optional<std::string> Read() const;
  void Write(std::string_view document) const;
  // Whether the key of a finished write is stored: then the file has held a save. A first write
  // that stopped before its rename leaves only the key of the write under way.
  bool HasKey() const;
  // Moves the file and its keys to names that no write uses. The new path; empty when there was no
  // file.
  std::string KeepAside() const;

 private:
  void FinishInterruptedWrite() const;
  static void RemoveDraft(const std::string& draft);

  std::string path_;
  std::string keyName_;
  // Holds the key of a write under way.
  std::string nextKeyName_;
};

}  // namespace idle
