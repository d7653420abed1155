#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/FolderRefusal.h"

class QLockFile;

namespace idle {

// Two games on one folder would overwrite each other's saves, so a run claims its data folder with
// the lock before anything is read. Makes the folder when it is missing, but not where a link on
// its path leads to a place that is gone, as to a disk that is not plugged in. Returns why this run
// cannot use the folder, or a folder where one of the stored files (named relative to it) is really
// written, for the loading screen; none when the folder is now this run's, held by the lock until
// it is destroyed. The lock of a run that
// holds the folder, here or on another computer, is kept. The lock's age tells nothing: a game may
// run for weeks.
std::optional<FolderRefusal> ClaimDataFolder(const QString& dataFolder, QLockFile& lock,
                                             const std::vector<std::string>& storedFiles);

}  // namespace idle
