#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/enums/BattleEnums.h"
#include "core/enums/UiEnums.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace idle {

class ABattleRule;
class BattleCountdowns;
class BattleField;
class BattleParams;
class BattleRule_Mine;
class DayWatch;
class LootOwner;
class MapData;
class PlayerManager;
class SaveSchedule;
class ToastQueue;
class User;
struct BattlerEndEvent;
struct NewVersionEvent;
struct ShowGameMsgEvent;

// Why the game closes by itself.
enum class ExitType { Version = 1, LoadError = 2 };

// What became of a downloaded player: none in the text, one that could not be saved, or one saved
// and now in play.
enum class DownloadOutcome { NotAPlayer, NotSaved, Loaded };

// The game controller. It owns the player, the global bus and the rules in play, and each frame it
// shows toasts, advances the battle, pays the idle income and saves. A routine started on it runs
// whatever screens are on show.
class GameProcessor : public Component {
 public:
  using Action = std::function<void()>;

  // Inst stays the first controller; a second one destroys itself.
  GameProcessor(Node* parent, std::string name);
  ~GameProcessor() override;

  // Inst throws when there is no controller.
  static GameProcessor& Inst();
  static bool Exists();

  // Start-up. Init loads the player and calls Run, which wires every IBattleLife of the scene.

  void Init();
  void Run();
  bool IsRunning() const { return running_; }

  // The player.

  // Has the player, and then the hero, work out their attributes again.
  void UpdateInfo();
  // Asks for a save. Nothing is written within ten seconds of the last one.
  void SaveData();
  // Writes the main save at once, however recent the last write, and shows the player a failure.
  // False then: whoever meant to quit after it stays.
  bool SaveNow();
  // Pays the income of every full five seconds since the last payment.
  void SecondRewarod();
  // Saves a downloaded player to the main file and only then puts it in place, for the next start
  // to play; the screens wired for the replaced one are not wired again, so the game is to quit.
  // Nothing in play changes when the text is no player or its save fails, which is shown as any
  // failed save is.
  DownloadOutcome LoadInit(const std::string& json, const std::string& account);

  // Entering and leaving a battle.

  void LoadMap(RuleType ruleType, BattleField& field, const BattleParams& parameters);
  void LoadMap(RuleType ruleType, BattleField& field);
  void LoadMin();
  // Removes every unit and cancels the delayed actions.
  void ClearBattle();
  void DelayAction(double seconds, Action callback);
  // Whether a delayed action is still to come, as a screen's battle is until it is loaded.
  bool HasDelayedActions() const;
  // Stops the rules, the income and the periodic save until a map is loaded or the hero revives.
  void SetGameOver(PlayerType camp);
  bool IsGameOver() const { return isGameOver_ || isHeld_; }
  // The same stop, but one that nothing lifts except the release, which leaves a lost battle lost.
  void HoldBattle(bool held) { isHeld_ = held; }
  PlayerType WinCamp() const { return winCamp_; }
  // Starts the countdown to the revival or, in a mode without one, to the exit.
  void HeroDie(RuleType ruleType, std::int64_t time);
  // Starts the countdown to the exit. `time` comes back in the BattleLoseEvent.
  void CloseBattle(RuleType ruleType, std::int64_t time);
  // Offers to restart a mode, and restarts it after two seconds; restarts it at once.
  void AutoStartMap(RuleType ruleType);
  void AutoRunMap(RuleType ruleType);

  // The online service. Neither fails towards its caller.

  // Uploads the cloud copy without a word to the player, and notes the outcome in Net.
  void SaveNetData();
  // Reports a ranking record of a player with an account, and toasts the outcome.
  void SaveRecord(const std::string& type, const std::string& value);

  // Counts down five seconds in the confirmation dialog and quits.
  void AutoExitApp(ExitType type);
  void OnApplicationQuit() override;

  // Null until Init.
  std::unique_ptr<idle::User> User;
  EventManager EventCenter;
  // Asks a question: the message, whether there are buttons, and the actions of confirm and cancel,
  // which may be empty. Does nothing until the dialog has attached itself.
  Signal<const std::string&, bool, Action, Action> ShowSecondaryConfirmationDialog;
  // Offers a rewarded video: the description, the action's key, and what gets the AdStateEnum's
  // number, or -1 when the player declines.
  Signal<const std::string&, const std::string&, std::function<void(int)>> ShowVideoAd;
  // The address of the online service, without the "/public/" path. Empty: there is none.
  std::string ServerUrl;

  // The battle. All but the unit manager are null until the first LoadMap or LoadMin.
  Ref<idle::PlayerManager> PlayerManager;
  Ref<idle::MapData> MapData;
  Ref<Node> PlayerRoot;
  Ref<Node> EffectRoot;
  std::shared_ptr<ABattleRule> BattleRule;
  std::shared_ptr<BattleRule_Mine> MineRule;

  // Options that the screens set. They last until the app closes.
  bool EquipCopySetting_Rate = false;  // A run costs the boosted number of tickets.
  bool EquipCopySetting_Auto = false;
  bool EquipCopySetting_Spe = true;  // Special monsters take part.
  bool EquipBossFamily_Auto = false;
  bool Babel_Auto = false;
  bool Phantom_Auto = false;
  int Phantom_Auto_Id = 0;
  bool World_Auto = false;
  int World_Auto_Id = 0;
  bool Yundang = false;  // The settings show the cloud-save panel.
  // False while the last cloud upload has failed.
  bool Net = true;

 private:
  friend class BattleCountdowns;

  void Awake() override;
  void Update() override;

  void LoadPlayer();
  void WireScreens();
  void AdvanceRules();
  void StopDelayedActions();

  void ShowGameMsg(const ShowGameMsgEvent& event);
  void OnEndCopy(const BattlerEndEvent& event);
  void NewVersion(const NewVersionEvent& event);

  std::unique_ptr<ToastQueue> toasts_;
  std::unique_ptr<SaveSchedule> saves_;
  std::unique_ptr<BattleCountdowns> countdowns_;
  std::unique_ptr<DayWatch> days_;
  std::vector<RoutineHandle> delayActions_;
  // Screens and routines may still refer to a player that LoadInit has replaced, until the quit.
  std::vector<std::unique_ptr<idle::User>> replacedUsers_;
  bool running_ = false;
  bool isGameOver_ = true;
  bool isHeld_ = false;
  PlayerType winCamp_{};
};

// The running game's parts. Each throws when its part is not there.
GameProcessor& Game();
User& Player();
EventManager& GlobalBus();
// The player as the loot rules see it; null when there is none.
LootOwner* CurrentLootOwner();

void Toast(std::string text, ToastTypeEnum type = ToastTypeEnum::Normal);

}  // namespace idle
