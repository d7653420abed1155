#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/system/FolderRefusal.h"
#include "game/startup/WindowEntry.h"

namespace idle {

class Engine;

struct StartOptions {
  WindowList windows;
  // Stands in for the loading of the shipped tables, where one process runs many games.
  std::function<void()> loadTables;
  bool reportCrashes = true;
  // The online service. Without one every request fails at once.
  std::string serverUrl;
  // Why the game must not start at all, found before the start-up (the data folder is not this
  // run's to use): shown as the start-up's failure, before anything is read.
  std::optional<FolderRefusal> refusal;
};

// Start-up: loads the tables, makes the windows one a frame, hands over to the game controller and
// starts the tower. A failure on the way is logged and shown in the loading window, in the player's
// language and with what to do about it.
class Init : public Component {
 public:
  enum class Stage { Loading, Playing, Failed };

  Init(Node* parent, std::string name, StartOptions options);
  ~Init() override;

  Stage GetStage() const { return stage_; }

 private:
  void Awake() override;
  void Start() override;

  Routine AsyncStartAsync();
  void LoadConfig() const;
  Routine AsyncLoadWindows();
  // Until none of these files of the save, relative to the data folder, is held by another
  // program; throws once one is held for longer than the system lets a holder keep it.
  Routine AwaitFiles(std::vector<std::string> names);
  // What the start waits for, on the loading screen and in the log; empty once it waits no more.
  void ShowWait(const std::string& shown);
  void LoadWindow(const WindowEntry& entry);
  void StartTower() const;
  // What the player is shown, and what the log keeps.
  void Fail(const std::string& shown, const std::string& logged);
  ILoadingWindow* LoadingWindow() const;
  void ShowLoading(bool shown) const;

  StartOptions options_;
  Ref<Node> loading_;
  std::string shownWait_;
  Stage stage_ = Stage::Loading;
};

// Builds the scene on a new engine. The game starts as the engine's frames are turned.
Init& StartGame(Engine& engine, StartOptions options);

}  // namespace idle
