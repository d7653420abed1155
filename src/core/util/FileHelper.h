#pragma once

#include <string>
#include <vector>

// Operations on whole folders. Failures of the file system are thrown.
namespace idle::FileHelper {

// Appends the folder's files, then those of each sub-folder, depth first.
void GetAllFiles(std::vector<std::string>& list, const std::string& dir);
// Deletes everything in the folder.
void CleanDirectory(const std::string& dir);
// Overwrites files that exist. Throws when `tgt` lies inside `src`; a missing `src` does nothing.
void CopyDirectory(const std::string& src, const std::string& tgt);
// Renames every file below `dir` whose name ends in `ext`.
void ReplaceExtensionName(const std::string& dir, const std::string& ext,
                          const std::string& newExt);
// Copies only when the two contents differ, and says whether it did.
bool CopyFile(const std::string& src, const std::string& tgt, bool overwrite);

}  // namespace idle::FileHelper
