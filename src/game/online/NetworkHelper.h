#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "game/online/WebResultWrapper.h"

namespace idle {

class User;

// The client of the online service; docs/online.md has the protocol. Each request is a routine for
// the caller to start, and ends in exactly one of its callbacks, either of which may be empty:
//
//   StartRoutine(NetworkHelper::GetRank("babel", [this](const WebResultWrapper& reply) {...}, {}));
//
// A refusal by the server is a reply like any other: the caller tests its code. Without a server
// the failure comes at once.
namespace NetworkHelper {

using Headers = std::vector<std::pair<std::string, std::string>>;
using OnReply = std::function<void(const WebResultWrapper&)>;
using OnBytes = std::function<void(const std::string&)>;
using OnFailure = std::function<void()>;

// The longest cloud copy that a download takes: a few times the largest save of a year's play.
// Every other reply is short (HttpRequest::kShortReplyBytes).
inline constexpr std::size_t kCloudCopyReplyBytes = 8 * 1024 * 1024;

// The address that the actions' names are appended to; empty when no server is set.
std::string home();

// The account and the cloud copy. The password goes only over https, or to this machine.
Routine CreateAccount(const std::string& account, const std::string& pwd, OnReply success,
                      OnFailure fail);
Routine UploadData(std::string bytes, const Headers& headers, OnReply success, OnFailure fail);
// Uploads the player as the cloud copy. Throws when the copy cannot be made.
Routine UploadPlayer(OnReply success, OnFailure fail);
// Hands over the reply unread.
Routine DownData(OnBytes success, OnFailure fail);
Routine GetDownParam(OnReply success, OnFailure fail);

// Rankings. The reply of GetRank holds "name", "time" and "rank" in its Data.
Routine SaveRank(const std::string& type, const std::string& rank, OnReply success, OnFailure fail);
Routine GetRank(const std::string& type, OnReply success, OnFailure fail);

// The player's profile, as BuildUpdateParam writes it, and pets.
Routine UpdateInfo(std::string data, OnReply success, OnFailure fail);
std::string BuildUpdateParam(User& user);
Routine GetPet(int configId, int count, OnReply success, OnFailure fail);

// Any action. A reply that names a newer client raises NewVersionEvent first.
Routine SendRequest(const std::string& action, std::string bytes, OnReply success, OnFailure fail);
Routine SendRequest(const std::string& action, std::string bytes, const Headers& headers,
                    OnReply success, OnFailure fail);

// Whether binding an account would let others read its password: the server is set by an http://
// address that does not name this machine. CreateAccount then sends nothing and fails.
bool SendsPasswordInClear();

// The "sign" header of this device and save.
std::string BuildSign();
// False for a text with a control character, which could end its header and begin another.
bool FitsInHeader(std::string_view text);

}  // namespace NetworkHelper
}  // namespace idle
