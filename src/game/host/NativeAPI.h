#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/HostActivity.h"
#include "engine/Node.h"

namespace idle {

// Receives the host's calls, texts of the form `key(arguments);`, and hands each to the callback
// of its key on the main thread. The game controller holds the one instance.
class NativeAPI : public Component {
 public:
  using Callback = std::function<void(const HostValues&)>;

  using Component::Component;
  ~NativeAPI() override;

  static NativeAPI& Inst();

  // A key has one callback: the latest.
  void AddCallBack(const std::string& key, Callback callback);
  void AddListener(const std::string& key, Callback callback);
  void RemoveAllListeners(const std::string& key) { callBacks.erase(key); }

 private:
  void Start() override;
  // A malformed call is logged and ignored.
  void OnShowAD(std::string text);

  std::map<std::string, Callback> callBacks;
  IHostActivity* activity_ = nullptr;
};

}  // namespace idle
