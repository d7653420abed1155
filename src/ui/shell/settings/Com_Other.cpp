/*
 * Handles the player's display options and the cloud copy of the save. Option changes are written
 * straight into the player's data, and `Init` loads them back into the widgets. Binding an account
 * comes first; only then do upload and download become available, each with its own cool-down kept
 * as a timestamp in the player's data. Requests run as routines of the game and report back
 * through callbacks that update the status line. `Show` derives the buttons and countdowns from
 * the timestamps, once a second and after a change.
 */
#include "ui/shell/settings/Com_Other.h"

#include <fmt/format.h>
#include <functional>

#include <algorithm>

#include "core/AppHelper.h"
#include "core/EncryptionHelper.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/text/Utf8.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/online/NetworkHelper.h"
#include "profile/TaskHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/settings/QualityNames.h"

namespace idle {
namespace {

constexpr std::size_t kShortestCredential = 6;
constexpr std::size_t kLongestCredential = 10;
// A shorter answer to a download is the server's reason for sending no copy.
constexpr std::size_t kShortestCloudCopy = 100;
constexpr int kDownloadRetrySeconds = 10;
constexpr const char* kPasswordInClear = "服务器未加密(需https),为保护密码,不能绑定";
constexpr const char* kCopyNotSaved = "读到的存档未能保存,取消读档,请排除存档失败的原因后重新读档";
constexpr int kSecondsPerHour = 3600;
// Upload times are shown as the server's clock reads, which is China's.
constexpr int kServerUtcOffset = 8 * kSecondsPerHour;

// Blanks alone count as nothing typed.
bool HasValidLength(const std::string& credential) {
  // Trimming serves only this test. The length below is that of the text as typed, so blanks
  // around it count towards the 6 to 10 characters.
  if (Utf8::Trim(credential).empty()) return false;
  const auto length = Utf8::Length(credential);
  return kShortestCredential <= length && length <= kLongestCredential;
}

// Null when the two may be sent.
const char* RefusalOf(const std::string& account, const std::string& password) {
  if (!HasValidLength(account)) return "帐号请输入6-10个字符";
  if (!NetworkHelper::FitsInHeader(account)) return "帐号不能包含控制字符";
  if (!HasValidLength(password)) return "密码请输入6-10个字符";
  return nullptr;
}

std::string buildMeme(const std::string& account) {
  return "您已经绑定了帐号,您的存档帐号为:" + account +
         "\n第一次绑定,请务必先点击保存按钮,以防丢档。"
         "\n如果您需要换设备，请在新设备输入帐号和密码，"
         "\n再点击绑定，最后点击读取存档。"
         "\n一天读档最多次数为2次。"
         "\n请不要作弊，会导致封号。\n";
}

// The last upload that the server took, never the cool-down's clock, which a failure sets back.
std::string LastUploadText(const User& user) {
  const auto last = std::max(user.SaveTicketTime, user.CloudSaveTime);
  // The test comes before the offset is added; a missing time of 0 would otherwise become a date
  // in 1970.
  if (last <= 0) return "还没有自动存档";
  const DateTime time = TimeHelper::SecondsToDate(last + kServerUtcOffset);
  return fmt::format("最后存档时间:{}/{}/{} {}", time.Year, time.Month, time.Day, time.TimeText());
}

// An attempt at 1000 with a cool-down of 60 has 15 seconds left at 1045. The result turns negative
// once the time has passed.
std::int64_t SecondsLeft(std::int64_t lastAttempt, int coolDown) {
  return lastAttempt + coolDown - TimeHelper::ClientNowSeconds();
}

// The countdown stands in for the button until it has run out.
void ShowCoolDown(Button& button, Text& countdown, std::int64_t left) {
  // At exactly 0 the countdown still stands, as 00:00:00, and the button returns a second later.
  // With 3725 seconds left it reads 01:02:05.
  button.SetActive(left < 0);
  countdown.SetActive(left >= 0);
  if (left < 0) return;
  countdown.SetText(
      fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left / 60 % 60, left % 60));
}

}  // namespace

Com_Other::Com_Other(Node* parent, std::string name) : Component(parent, std::move(name)) {
  tog_Monster_Skill.OnValueChanged.Add(ShowSkill);
  tog_Monster_Damage.OnValueChanged.Add(ShowDamage);
  tog_Player.OnValueChanged.Add(ShowPlayerEffect);
  const auto colors = QualityNames(QualityColor::White, QualityColor::Golden);
  dp_InfoColor.SetOptions({colors.begin(), colors.end()});
  dp_InfoColor.OnValueChanged.Add(onValueChange);
  btn_Change.OnClick.Add([this] { OnClick_Change(); });
  btn_Save.OnClick.Add([this] { OnClick_Save(); });
  btn_Load.OnClick.Add([this] { OnClick_Load(); });
}

void Com_Other::ShowSkill(bool show) { Player().ShowMonsterSkill = show; }
void Com_Other::ShowDamage(bool show) { Player().ShowMonsterDamage = show; }
void Com_Other::ShowPlayerEffect(bool show) { Player().ShowPlayerEffect = show; }
// The list counts from 0 and the stored colour from 1; `Init` takes the one off again. Change both
// together.
void Com_Other::onValueChange(int index) { Player().InfoColor = index + 1; }

void Com_Other::Init() {
  Log::Debug("Other init");
  const User& user = Player();
  // Setting the widgets without notice keeps the handlers from running and writing the same values
  // back to the player.
  tog_Monster_Skill.SetOnWithoutNotify(user.ShowMonsterSkill);
  tog_Monster_Damage.SetOnWithoutNotify(user.ShowMonsterDamage);
  tog_Player.SetOnWithoutNotify(user.ShowPlayerEffect);
  dp_InfoColor.SetValueWithoutNotify(user.InfoColor - 1);
  Txt_FileId.SetText("存档Id:" + user.DeviceId);
  Txt_DeviceId.SetText("设备Id:" + AppHelper::GetDeviceIdentifier());
  ShowAccount();
  TaskHelper::CheckTask(TaskType::BindAccount, 1);
}

void Com_Other::Update() {
  currentRoundTime += Engine::Get().DeltaTime();
  if (currentRoundTime < 1) return;
  currentRoundTime = 0;
  Show();
}

bool Com_Other::CheckShow() { return Game().Yundang; }

bool Com_Other::HasCloudSave() { return CheckShow() && !Player().Account.empty(); }

void Com_Other::ShowAccount() {
  // The whole cloud section depends on `CheckShow`. Within it the login form and the bound view
  // exclude each other, as both follow `HasCloudSave`.
  Cloud.SetActive(CheckShow());
  Tf_Login.SetActive(!HasCloudSave());
  Bound.SetActive(HasCloudSave());
  txt_Memo.SetText(buildMeme(Player().Account));
  Show();
}

void Com_Other::Show() {
  if (!HasCloudSave()) return;
  User& user = Player();
  Txt_Save_Auto.SetText(LastUploadText(user));
  ShowCoolDown(btn_Save, Txt_Save, SecondsLeft(user.SaveTickeTimeHand, CdSaveTime));
  ShowCoolDown(btn_Load, Txt_Load, SecondsLeft(user.LoadTicketTime, CdLoadTime));
}

void Com_Other::OnClick_Change() {
  const std::string account = If_Account.GetText();
  if (const char* refusal = RefusalOf(account, If_Pwd.GetText())) {
    return Refuse(refusal);
  }
  if (NetworkHelper::SendsPasswordInClear()) return Refuse(kPasswordInClear);
  // Hidden while the request is under way, so that no second one can be started. Both the reply
  // and the network error bring the button back.
  btn_Change.SetActive(false);
  txt_Info.SetText("绑定中...");
  // The account is bound into the reply handler by value, so the name stored later is the one that
  // was sent, even if the field is edited meanwhile. The callbacks hold `this`, so the component
  // must outlive the request.
  Game().StartRoutine(NetworkHelper::CreateAccount(
      account, If_Pwd.GetText(), std::bind_front(&Com_Other::OnBindReply, this, account), [this] {
        btn_Change.SetActive(true);
        txt_Info.SetText("网络错误.");
      }));
}

void Com_Other::OnBindReply(const std::string& account, const WebResultWrapper& reply) {
  txt_Info.SetText(reply.Msg);
  btn_Change.SetActive(true);
  // A refused binding keeps the typed password and leaves the player's account as it was; only the
  // server's message is shown.
  if (!reply.IsOk()) return;
  If_Pwd.SetText("");
  Player().Account = account;
  // The server now knows the account; a game closed before the next periodic save would not.
  Game().SaveNow();
  ShowAccount();
}

void Com_Other::saveData() {
  if (!HasCloudSave() || SecondsLeft(Player().SaveTickeTimeHand, CdSaveTime) > 0) return;
  // The clock starts before the request does, so the countdown replaces the button at once and a
  // second call returns early while the first is running.
  Player().SaveTickeTimeHand = TimeHelper::ClientNowSeconds();
  Show();
  txt_Info.SetText("存档中......");
  const auto onReply = [this](const WebResultWrapper& reply) {
    if (!reply.IsOk()) return OnUploadFailed("存档失败." + reply.Msg);
    txt_Info.SetText("存档成功.");
    Show();
  };
  try {
    Game().StartRoutine(
        NetworkHelper::UploadPlayer(onReply, [this] { OnUploadFailed("存档失败."); }));
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
    txt_Info.SetText("存档失败，请稍等一会重试...");
  }
}

void Com_Other::OnUploadFailed(std::string message) {
  txt_Info.SetText(std::move(message));
  // Sets the time left to exactly 0, which lets `saveData` run again. `ShowCoolDown` would still
  // show the countdown at 0, so the button is switched on directly below.
  Player().SaveTickeTimeHand = TimeHelper::ClientNowSeconds() - CdSaveTime;
  btn_Save.SetActive(true);
  Txt_Save.SetActive(false);
}

void Com_Other::loadData() {
  if (!HasCloudSave() || SecondsLeft(Player().LoadTicketTime, CdLoadTime) > 0) return;
  // The battle is held while the download may replace the player. Each failure has to pass through
  // `OnDownloadFailed`, which releases it; after a success the game quits instead.
  Game().HoldBattle(true);
  Player().LoadTicketTime = TimeHelper::ClientNowSeconds();
  Show();
  txt_Info.SetText("读档中......");
  try {
    // The account is copied when the request starts, so the copy is loaded for the account it was
    // asked for.
    Game().StartRoutine(NetworkHelper::DownData(
        [this, account = Player().Account](const std::string& text) {
          OnDownloaded(text, account);
        },
        [this] { OnDownloadFailed("读档失败."); }));
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
    OnDownloadFailed("读档失败，请稍等一会重试...");
  }
}

void Com_Other::OnDownloaded(const std::string& text, const std::string& account) {
  if (text.empty()) return OnDownloadFailed("读档失败,还没有存档或者其他错误.");
  if (Utf8::Length(text) < kShortestCloudCopy) {
    // If the short answer cannot be parsed, or carries no message, a general text is shown in its
    // place.
    const auto reply = WebResultWrapper::Parse(text);
    return OnDownloadFailed(reply && !reply->Msg.empty() ? reply->Msg : "读档失败.");
  }
  // The outcome separates text that is no player from a player that could not be saved; what
  // remains counts as success.
  const DownloadOutcome outcome = Game().LoadInit(EncryptionHelper::AesDecrypt(text), account);
  if (outcome == DownloadOutcome::NotAPlayer) {
    return OnDownloadFailed("读取失败,存档损坏,取消读档");
  }
  // The save's toast names the cause. Nothing was put in place and the player in play goes on, so
  // the wait is given back as after a failed download: the copy may be fetched once it is mended.
  if (outcome == DownloadOutcome::NotSaved) return OnDownloadFailed(kCopyNotSaved);
  txt_Info.SetText("读取存档成功,请退出重进");
  // The message asks the player to start again, and the quit request ends the session in which the
  // old data was in play.
  Engine::Get().RequestQuit();
}

void Com_Other::OnDownloadFailed(std::string message) {
  Game().HoldBattle(false);
  txt_Info.SetText(std::move(message));
  // Sets the clock back so that ten seconds remain: (now - CdLoadTime + 10) + CdLoadTime - now =
  // 10. A failure thus costs a short wait instead of the full cool-down.
  Player().LoadTicketTime = TimeHelper::ClientNowSeconds() - CdLoadTime + kDownloadRetrySeconds;
  Show();
}

}  // namespace idle
