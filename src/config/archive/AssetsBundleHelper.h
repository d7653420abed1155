#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/OrderedMap.h"

namespace idle {

// The folders of the files that ship with the game.
namespace PathHelper {

std::string AppResPath();
std::string AppResPath4Web();
// A file here is used in place of the one in AppResPath.
std::string AppHotfixResPath();

}  // namespace PathHelper

// Asset name to contents, in the archive's order.
using AssetMap = OrderedMap<std::string, std::string>;

// Archives of named assets. The container is a plain tar file.
namespace AssetsBundleHelper {

// A shipped archive, by its name in any case. One that is missing or is no archive is logged and
// gives no assets. Throws if two assets have one name.
AssetMap LoadBundle(std::string_view name);

// Nothing if the bytes are not a whole archive. Throws if two assets have one name.
std::optional<AssetMap> Unpack(std::string_view bytes);
// The same assets always give the same bytes.
std::string Pack(const AssetMap& assets);

}  // namespace AssetsBundleHelper
}  // namespace idle
