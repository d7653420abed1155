#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/Services.h"

namespace idle {

// Why a thing of this kind (the mode that the system's status gives) is not read or written as a
// file: a folder, or neither a file nor a folder. Empty for a file.
std::error_code WhyNotAFile(mode_t mode);

// Where the file of a path lies on the disk, as IFileSystem::PlaceOf tells it: the one answer
// for the game, the loading screen's checks and the tools alike. The kept folder, where one is
// given, was there when the disk was first asked, and is never made again: where it is gone, so is
// every place in it (ENOENT, naming it).
FilePlace PlaceOnDisk(const std::string& path, const std::string& keptFolder = "");
// Throws as PlaceOnDisk does where the way to a folder leads nowhere: the folder is a link to a
// place that is gone, or lies beyond one or beyond a thing that is no folder.
void CheckWayToFolder(const std::string& folder);

// The real disk. The files that it makes are readable by their owner only. The data folder is
// there when the disk is first asked, and never made again.
class DiskFileSystem : public IFileSystem {
 public:
  // Without `Sync`, writes do not wait for the disk: for folders that are thrown away afterwards.
  enum class Durability { Sync, NoSync };

  DiskFileSystem(std::string dataFolder, std::string shippedFolder,
                 Durability durability = Durability::Sync);

  std::string DataFolder() const override { return dataFolder_; }
  std::string ShippedFolder() const override { return shippedFolder_; }

  bool Exists(const std::string& path) const override;
  std::string Read(const std::string& path) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  FilePlace PlaceOf(const std::string& path) const override;
  void WriteDraft(const FilePlace& place, std::string_view bytes) override;
  bool IsHeld(const std::string& path) const override;
  std::chrono::milliseconds LongestHold() const override;

 private:
  // From a folder that is there down to `folder`.
  void MakeFoldersTo(const std::string& there, const std::string& folder) const;
  void WriteFile(const std::string& path, int flags, std::string_view bytes) const;
  void SyncFolderOf(const std::string& path) const;

  std::string dataFolder_;
  std::string shippedFolder_;
  Durability durability_;
};

}  // namespace idle
