/*
 * Lists, empties, copies and renames the contents of folders with std::filesystem calls that throw
 * on failure. The walk through sub-folders and the emptying both start from EntriesOf, and
 * renaming works on the list that the walk has collected.
 */
#include "core/util/FileHelper.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/EncryptionHelper.h"
#include "core/text/Utf8.h"

namespace idle::FileHelper {
namespace {

namespace fs = std::filesystem;

// directory_iterator promises no order, nor whether it shows changes made while it runs. A sorted
// list taken beforehand settles both.
std::vector<fs::directory_entry> EntriesOf(const fs::path& dir) {
  std::vector<fs::directory_entry> entries(fs::directory_iterator(dir), {});
  std::ranges::sort(entries);
  return entries;
}

// Ends in a separator, so that "save2" does not count as lying inside "save".
std::string FolderKey(const fs::path& dir) {
  return Utf8::LowerCase((fs::weakly_canonical(fs::absolute(dir)) / "").string());
}

}  // namespace

void GetAllFiles(std::vector<std::string>& list, const std::string& dir) {
  const auto entries = EntriesOf(dir);
  for (const auto& entry : entries) {
    if (!entry.is_directory()) list.push_back(entry.path());
  }
  for (const auto& entry : entries) {
    if (entry.is_directory()) GetAllFiles(list, entry.path());
  }
}

void CleanDirectory(const std::string& dir) {
  for (const auto& entry : EntriesOf(dir)) fs::remove_all(entry);
}

void CopyDirectory(const std::string& src, const std::string& tgt) {
  // A folder copied into itself would meet its own output. Equal folders are refused too, and as
  // this test comes first, a missing src inside which tgt lies also throws.
  if (FolderKey(tgt).starts_with(FolderKey(src)))
    throw std::invalid_argument("父目录不能拷贝到子目录！");
  if (!fs::exists(src)) return;
  // fs::copy would make the last folder of tgt, but not its missing parents.
  fs::create_directories(tgt);
  fs::copy(src, tgt, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ReplaceExtensionName(const std::string& dir, const std::string& ext,
                          const std::string& newExt) {
  if (!fs::exists(dir)) return;
  std::vector<std::string> files;
  GetAllFiles(files, dir);
  for (const fs::path file : files) {
    // Only the name is cut: a folder on the way may hold the same letters.
    const auto name = file.filename().string();
    if (name.ends_with(ext))
      fs::rename(file, file.parent_path() / (name.substr(0, name.find(ext)) + newExt));
  }
}

bool CopyFile(const std::string& src, const std::string& tgt, bool overwrite) {
  if (!fs::exists(src)) return false;
  // Equal contents mean nothing to do, whatever `overwrite` says. When they differ and `overwrite`
  // is false, copy_file throws because the target exists.
  if (fs::exists(tgt) && EncryptionHelper::FileMD5(src) == EncryptionHelper::FileMD5(tgt))
    return false;
  return fs::copy_file(src, tgt,
                       overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

}  // namespace idle::FileHelper
