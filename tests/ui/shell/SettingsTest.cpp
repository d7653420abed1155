/*
 * Tests the settings dialog: the hero's name, the recycling rules, the display options and the
 * cloud save behind a code. Edits go in through the widgets, and results are read from the live
 * player, from the stored JSON, or after a restart that shows what reached the disk. The cloud
 * tests play the server themselves: a tap sends a request, Reply hands over the answer and runs a
 * frame. Login must be revealed by the code and an account bound before saving or loading can be
 * tapped.
 */
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "battle/PlayerManager.h"
#include "battle/display/PlayerUI.h"
#include "battle/units/Hero.h"
#include "core/BuildSettings.h"
#include "core/EncryptionHelper.h"
#include "core/TimeHelper.h"
#include "core/events/BagEvents.h"
#include "core/json/JsonWriter.h"
#include "core/text/Utf8.h"
#include "game/save/UserData.h"
#include "support/GameTest.h"
#include "ui/shell/settings/Com_Other.h"
#include "ui/shell/settings/Com_Settings.h"

namespace idle {
namespace {

class Settings : public PlayTest {
 protected:
  // Each test starts with the dialog open. A restart closes it, so tests that go on in the dialog
  // after one tap the button again.
  Settings() { Tap("Btn_Setting"); }

  // Opening the dialog afresh fills the widgets from the stored values, so edits that were not
  // confirmed are lost.
  void Reopen() {
    Tap("Dialog_Settings/Btn_Close");
    Tap("Btn_Setting");
  }
  void EnterCode(const std::string& code) {
    Tap("tog_Base");
    Type("if_Code", code);
    Tap("btn_Code");
    Reopen();
    // The tab is chosen after reopening, so callers find the widgets of the Other tab in front of
    // them.
    Tap("tog_Other");
  }
};

TEST(HeroName, IsCutBetweenWholeCharacters) {
  // The rows fit a budget of ten in which an ASCII letter counts one, 一 or é two and an emoji
  // four. So abcdef👍🏽 makes 6 + 4 = 10 and stays, while abcdefg👍🏽 makes 11 and loses the emoji
  // whole.
  for (const auto& [typed, kept] : {std::pair{"abcdefghijk", "abcdefghij"},
                                    {"一二三四五六", "一二三四五"},
                                    {"ab一二三四五", "ab一二三四"},
                                    {"一二三四😀", "一二三四"},
                                    // As the player sees them: whole or not at all, as wide as
                                    // the widest code point in them.
                                    {"一二三👩‍👩‍👧", "一二三👩‍👩‍👧"},
                                    {"一二三四👩‍👩‍👧", "一二三四"},
                                    {"abcdef👍🏽", "abcdef👍🏽"},
                                    {"abcdefg👍🏽", "abcdefg"},
                                    {"abcdefghie\u0301", "abcdefghi"},
                                    {"abcdefgh\u00e9", "abcdefgh\u00e9"},
                                    {"abcdefghe\u0301", "abcdefghe\u0301"},
                                    {"abcdefg🇨🇳", "abcdefg"},
                                    {"abcdefghi❤️", "abcdefghi"}}) {
    EXPECT_EQ(Com_Settings::SplitNameByUTF8(typed), kept) << typed;
  }
}

TEST(HeroName, KeepsNoMarkThatTurnsTheTextAround) {
  // Marks go before blanks are trimmed: in the last row a space stands between marks, and once
  // they are gone it is trimmed too, leaving nothing.
  for (const auto& [typed, kept] : {std::pair{"\u202E青云", "青云"},
                                    {"青\u2067云\u2069", "青云"},
                                    {"\u200F\u200E青云\u061C", "青云"},
                                    {"\u202A\u202B \u202C\u202D", ""}}) {
    EXPECT_EQ(Com_Settings::SplitNameByUTF8(typed), kept);
  }
}

TEST_F(Settings, RenamingReachesTheTopBarAlsoWhileThereIsNoHero) {
  // With no hero on the field the top bar can't get the name by way of the hero.
  Game().ClearBattle();
  Tap("tog_Base");
  Type("com_Settings/if_Name", " 青云 ");
  Tap("com_Settings/btn_ChangeName");
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), "青云");
  Restart();
  EXPECT_EQ(Player().Name, "青云");
}

TEST_F(Settings, ANameOfNothingButBlanksIsRefused) {
  const std::string name = Player().Name;
  Tap("tog_Base");
  // The third is the wide blank of Chinese keyboards; the last is a direction mark and a space,
  // which also come to nothing once cleaned.
  for (const char* typed : {"", "   ", "\u3000", "\u202E "}) {
    Type("com_Settings/if_Name", typed);
    Tap("com_Settings/btn_ChangeName");
    EXPECT_EQ(LastToast(), "名字不能为空") << typed;
  }
  EXPECT_EQ(Player().Name, name);
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), name);
}

// 한국어 as a keyboard that composes nothing sends it: one jamo per sound.
constexpr const char* kJamo = "\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165";

TEST_F(Settings, ANameInAnyScriptIsKeptAsItWasTyped) {
  // The jamo show that width is counted by visible character: eight code points at two each would
  // make 16, over the limit of ten, but as three syllables they make 6. They must not be composed
  // either, since the comparison is exact.
  for (const std::string typed : {"नमस्ते", kJamo, "אאאשָׁ", "กกกกกำ"}) {
    Tap("tog_Base");
    Type("com_Settings/if_Name", typed);
    Tap("com_Settings/btn_ChangeName");
    EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), typed);
    Restart();
    EXPECT_EQ(Player().Name, typed);
    EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), typed);
    Tap("Dialog_OfflineExp/Btn_OK");
    Tap("Btn_Setting");
  }
}

TEST_F(Settings, ANameWhoseFirstLetterCarriesAPileOfMarksIsTooLong) {
  std::string pile = "e";
  // One visible character made of twelve code points. It is narrow enough for the budget of ten,
  // so it is refused for its pile of marks.
  for (int mark = 0; mark < 11; ++mark) pile += "\u0301";
  const std::string name = Player().Name;
  Tap("tog_Base");
  Type("com_Settings/if_Name", pile);
  Tap("com_Settings/btn_ChangeName");
  EXPECT_EQ(LastToast(), "名字太长");
  EXPECT_EQ(Player().Name, name);

  Type("com_Settings/if_Name", "青云" + pile);
  Tap("com_Settings/btn_ChangeName");
  // Behind letters that fit, the same pile is simply cut off and the rest is accepted; the toast
  // is for a name of which nothing would be left.
  EXPECT_EQ(Player().Name, "青云");
}

TEST_F(Settings, ANameThatAnOlderReleaseCutIsShownAndKeptAsItWasSaved) {
  // How the release before cut नमस्ते, and what it stored.
  Player().Name = "नमस्त";
  // Setting the field and saving directly goes around the cutting that the rename button applies.
  Game().SaveData();
  Restart();
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), "नमस्त");
  Tap("Btn_Setting");
  Tap("tog_Base");
  EXPECT_EQ(TextOf("com_Settings/if_Name"), "नमस्त");
  // Showing the name in the input field must not have rewritten it, which this second restart
  // proves.
  Restart();
  EXPECT_EQ(Player().Name, "नमस्त");
}

TEST_F(Settings, TheHeroOnTheFieldTakesTheNewNameAtOnceAndKeepsIt) {
  Tap("tog_Base");
  Type("com_Settings/if_Name", "青云");
  Tap("com_Settings/btn_ChangeName");
  Hero& hero = *Game().PlayerManager->GetHero();
  EXPECT_EQ(hero.Transform->tmp_Info_Name.GetText(), "青云");
  // Coming back to life must not restore the name the hero had when the battle began.
  hero.Resurrection();
  EXPECT_EQ(hero.Transform->tmp_Info_Name.GetText(), "青云");
}

TEST_F(Settings, TheRulesShowWhatIsInForceEachTimeAndOnlyDoneStoresAndAppliesThem) {
  const Heard<AutoRecoveryEvent> recyclings(GlobalBus());
  Player().RecoveryNew.EquipQualityRecovery = 1;
  // The dialog was opened before the rule was changed, so it has to be reopened to show the 1.
  Reopen();
  EXPECT_EQ(At<Dropdown>("Dp_Equip_Base").GetValue(), 1);
  Choose("Dp_Equip_Base", 0);
  Tap("tran_EquipRoleList/1");
  // Closed without saving: the edits are gone, and the stored rules are what shows.
  Reopen();
  EXPECT_EQ(At<Dropdown>("Dp_Equip_Base").GetValue(), 1);
  EXPECT_FALSE(At<Toggle>("tran_EquipRoleList/1").IsOn());
  EXPECT_EQ(Player().RecoveryNew.EquipQualityRecovery, 1);
  EXPECT_THAT(recyclings, testing::IsEmpty());

  Choose("Dp_Equip_Base", 3);
  Tap("tran_EquipRoleList/1");
  Tap("com_Recovery/btn_Done");
  EXPECT_EQ(Player().RecoveryNew.EquipQualityRecovery, 3);
  // Nodes count from 0 and the stored keys from 1, so ticking box 1 sets "2".
  EXPECT_EQ(json::Serialize(Player().RecoveryNew.EquipRole), R"({"1":false,"2":true,"3":false})");
  // One event in all: the edits and the closing without saving raised none.
  EXPECT_EQ(recyclings.size(), 1u);
  EXPECT_FALSE(IsShown("Dialog_Settings"));
}

TEST_F(Settings, ADoubleTapOnAnOptionChoosesItAndTicksNothingThatTheListCovered) {
  Choose("Dp_Equip_Base", 1);
  // The list is gone, and the finger comes down again where 白色 was, on the box of 道士.
  TapAfter(0.06, "tran_EquipRoleList/2");
  EXPECT_EQ(At<Dropdown>("Dp_Equip_Base").GetOptions().at(1), "白色");
  EXPECT_EQ(At<Dropdown>("Dp_Equip_Base").GetValue(), 1);
  EXPECT_FALSE(IsOn("tran_EquipRoleList/2"));
  Tap("com_Recovery/btn_Done");
  EXPECT_EQ(Player().RecoveryNew.EquipQualityRecovery, 1);
  EXPECT_EQ(json::Serialize(Player().RecoveryNew.EquipRole), R"({"1":false,"2":false,"3":false})");
}

TEST_F(Settings, EveryRuleHasAWidgetThatShowsItAgainAfterARestart) {
  Node& panels = At("com_Recovery/Panels");
  // Every widget gets a value other than zero or false without being named here, so a rule that
  // has no widget keeps its 0 or false and is caught by the pattern below.
  for (auto* input : panels.FindAll<InputField>()) input->SetText("7");
  for (auto* toggle : panels.FindAll<Toggle>()) toggle->SetOn(true);
  for (auto* list : panels.FindAll<Dropdown>()) list->SetValue(2);
  Tap("com_Recovery/btn_Done");
  const auto stored = json::Serialize(Player().RecoveryNew);
  EXPECT_THAT(stored, testing::Not(testing::ContainsRegex(":0|false")));

  Restart();
  Tap("Dialog_OfflineExp/Btn_OK");
  Tap("Btn_Setting");
  // Done without an edit writes back what the widgets show, so one that loaded its rule wrongly
  // would change the stored text.
  Tap("com_Recovery/btn_Done");
  EXPECT_EQ(json::Serialize(Player().RecoveryNew), stored);
}

TEST_F(Settings, ARuleNumberTakesDigitsOnlyAndShowsWhatIsStored) {
  // Anything that is not a digit is dropped before the number is read, so 1e309 becomes 1309 and
  // -3 becomes 3. Full-width digits count as digits, a value past the largest int stops at
  // 2147483647, and no digits at all give 0.
  for (const auto& [typed, stored] : {std::pair{" 12 ", 12},
                                      {"１２", 12},
                                      {"12abc", 12},
                                      {"1e309", 1309},
                                      {"-3", 3},
                                      {"2147483648", 2147483647},
                                      {"99999999999999999999", 2147483647},
                                      {"   ", 0},
                                      {"", 0}}) {
    Type("if_Lucky", typed);
    Tap("com_Recovery/btn_Done");
    EXPECT_EQ(Player().RecoveryNew.LuckyTotal, stored) << typed;
    // Done has closed the dialog, so it is opened again both to read the field and for the next
    // row.
    Tap("Btn_Setting");
    EXPECT_EQ(TextOf("if_Lucky"), std::to_string(stored)) << typed;
  }
  Type("if_Lucky", "１２");
  Tap("com_Recovery/btn_Done");
  Restart();
  Tap("Dialog_OfflineExp/Btn_OK");
  Tap("Btn_Setting");
  EXPECT_EQ(TextOf("if_Lucky"), "12");
}

TEST_F(Settings, DisplayOptionsApplyAtOnceAndOnlyTheCodeRevealsTheAccount) {
  EnterCode("wrong");
  Tap("tog_Monster_Damage");
  Choose("dp_InfoColor", 4);
  EXPECT_FALSE(Player().ShowMonsterDamage);
  EXPECT_TRUE(Player().ShowMonsterSkill);
  // The stored colour counts from 1 and the dropdown from 0, so choice 4 is kept as 5.
  EXPECT_EQ(Player().InfoColor, 5);
  EXPECT_FALSE(IsShown("Tf_Login"));
  // Letter case counts, for a code that has letters.
  const std::string code(BuildSettings::CloudCode());
  // A code without letters has no other case to try, and entering it here would reveal the login
  // too early.
  if (const auto shouted = Utf8::UpperCase(code); shouted != code) {
    EnterCode(shouted);
    EXPECT_FALSE(IsShown("Tf_Login"));
  }

  EnterCode(" " + code + " ");
  EXPECT_TRUE(IsShown("Tf_Login"));
  // The login is open, but no account is bound yet, so there is nothing to upload to.
  EXPECT_FALSE(IsShown("com_Other/btn_Save"));
}

class CloudSave : public Settings {
 protected:
  CloudSave() {
    // The .invalid domain is reserved and never resolves; the answers come from Reply.
    Game().ServerUrl = "https://server.invalid";
    EnterCode(std::string(BuildSettings::CloudCode()));
  }

  // The defaults are 7 and 6 characters long, both within the 6 to 10 that the dialog accepts.
  void Bind(std::string account = "qingyun", std::string password = "secret") {
    Type("If_Account", std::move(account));
    Type("If_Pwd", std::move(password));
    Tap("com_Other/btn_Change");
  }
  // The HTTP status stays 200 even for refusals; the Code in the body tells success from failure.
  void Reply(std::string body = R"({"Code":200})") {
    Http().Reply({.status = 200, .body = std::move(body)});
    Step();
  }
  void Wait(double seconds) {
    // Jumps over all but the last second and runs frames for that one, so that the page notices
    // the new time without half an hour being played through.
    Clock().Move(seconds - 1);
    Step(1);
  }
  // The cloud copy of this player, under another name than the one the game goes on with.
  static std::string CopyNamed(const std::string& name) {
    // The name is swapped only while the player is turned into JSON, so the copy differs from the
    // live player in nothing else.
    const std::string kept = std::exchange(Player().Name, name);
    std::string copy = EncryptionHelper::AesEncrypt(UserData::ToJson(Player()));
    Player().Name = kept;
    return copy;
  }
  // Every write and rename fails as on a full disk; only files may still be removed.
  void FillTheDisk() {
    Files().BeforeChange = [](WatchedFiles::Change change, const std::string& path) {
      if (change == WatchedFiles::Change::Remove) return;
      throw FileError(std::make_error_code(std::errc::no_space_on_device), path);
    };
  }
};

TEST_F(CloudSave, UnfitCredentialsAreNotSent) {
  // Length is counted in characters after trimming: ten Chinese characters pass as an account, so
  // that row fails on its password, while six blanks count as none. The row with a line break is
  // long enough and fails on its control characters.
  for (const auto& [account, password, refusal] : {
           std::tuple{"abcde", "secret", "帐号请输入6-10个字符"},
           {"abcdefghijk", "secret", "帐号请输入6-10个字符"},
           {"abc\r\ndef", "secret", "帐号不能包含控制字符"},
           {"一二三四五六七八九十", "short", "密码请输入6-10个字符"},
           {"      ", "secret", "帐号请输入6-10个字符"},
           {"\u3000\u3000\u3000\u3000\u3000\u3000", "secret", "帐号请输入6-10个字符"},
           {"qingyun", "        ", "密码请输入6-10个字符"},
       }) {
    Bind(account, password);
    EXPECT_EQ(LastToast(), refusal);
  }
  EXPECT_TRUE(Http().Requests.empty());
}

TEST_F(CloudSave, AnAccountBoundByANewPlayerOutlivesAKillAtOnce) {
  Bind();
  Reply();
  ASSERT_EQ(Player().Account, "qingyun");
  // Nothing is saved by hand between the reply and this, so the account has to be on disk already.
  Kill();
  Start();
  EXPECT_EQ(Player().Account, "qingyun");
}

TEST_F(CloudSave, AnUploadCoolsDownForMoreThanHalfAnHourUnlessItFailed) {
  Bind();
  Reply();
  Tap("com_Other/btn_Save");
  // A failed upload starts no cooldown: one second later the button can be tapped again.
  Reply(R"({"Code":500,"Msg":"繁忙"})");
  EXPECT_EQ(TextOf("com_Other/txt_Info"), "存档失败.繁忙");

  Wait(1);
  Tap("com_Other/btn_Save");
  Reply();
  Wait(Com_Other::CdSaveTime);
  // At exactly CdSaveTime the countdown reads zero but the button is still hidden; it takes one
  // more second to return.
  EXPECT_EQ(TextOf("com_Other/Txt_Save"), "00:00:00");
  EXPECT_FALSE(IsShown("com_Other/btn_Save"));
  Wait(1);
  EXPECT_TRUE(IsShown("com_Other/btn_Save"));
}

TEST_F(CloudSave, AnUploadWithTheClockAYearAheadCoolsDownNoLongerThanItsTime) {
  constexpr double kYear = 365.0 * TimeHelper::kSecondsPerDay;
  Bind();
  Reply();
  // The upload is stamped a year ahead and the clock then set back. Measured from that stamp
  // alone, the wait would be a year longer, so it has to be capped at CdSaveTime.
  Clock().Move(kYear);
  Tap("com_Other/btn_Save");
  Reply();
  Clock().Move(-kYear);
  Step(1);
  EXPECT_FALSE(IsShown("com_Other/btn_Save"));
  Step(Com_Other::CdSaveTime);
  EXPECT_TRUE(IsShown("com_Other/btn_Save"));
}

TEST_F(CloudSave, AReplyArrivesAfterTheDialogClosedAndTheBattleGoesOn) {
  Bind();
  Reply();
  Tap("btn_Load");
  Tap("Dialog_Settings/Btn_Close");
  // Asking for the copy halts the battle, and the refusal below has to set it going again although
  // the dialog is closed.
  EXPECT_TRUE(Game().IsGameOver());

  Reply(R"({"Code":404,"Msg":"没有存档"})");
  EXPECT_EQ(At<Text>("com_Other/txt_Info").GetText(), "没有存档");
  EXPECT_FALSE(Game().IsGameOver());
}

TEST_F(CloudSave, AnAnswerShorterThanAHundredCharactersIsTheServersReason) {
  const auto answerOf = [](std::size_t characters) {
    std::string reason;
    while (Utf8::Length(R"({"Code":404,"Msg":")" + reason + R"("})") < characters) reason += "无";
    return std::pair{reason, R"({"Code":404,"Msg":")" + reason + R"("})"};
  };
  Bind();
  Reply();
  const auto [reason, shortAnswer] = answerOf(99);
  Tap("btn_Load");
  Reply(shortAnswer);
  EXPECT_EQ(TextOf("com_Other/txt_Info"), reason);

  // The load button needs a while before it can be used again; eleven seconds are enough.
  Wait(11);
  Tap("btn_Load");
  // From 100 characters on the answer is taken for a save, and as this one can't be read as such
  // it is reported as damaged.
  Reply(answerOf(100).second);
  EXPECT_EQ(TextOf("com_Other/txt_Info"), "读取失败,存档损坏,取消读档");
  EXPECT_FALSE(HasQuit());
}

TEST_F(CloudSave, AnAnswerOfAMegabyteOfMarksOnOneLetterIsNoShortReason) {
  std::string pile = "无";
  // Half a million marks of two bytes each make the megabyte. Counted by visible characters the
  // whole answer would be 22 long and pass for a reason.
  for (int mark = 0; mark < 500'000; ++mark) pile += "\u0301";
  Bind();
  Reply();
  Tap("btn_Load");
  Reply(R"({"Code":404,"Msg":")" + pile + R"("})");
  EXPECT_EQ(TextOf("com_Other/txt_Info"), "读取失败,存档损坏,取消读档");
}

// The copy replaces the player in the frame in which the mirror's battle was to load, a tenth of
// a second after the tap that began the run.
TEST_F(CloudSave, ACopyArrivingAsAMirrorRunBeginsLoadsNoRunForThePlayerItBrings) {
  Bind();
  Reply();
  // Taken before the run begins, so the player it brings has no current mirror run.
  const std::string copy = EncryptionHelper::AesEncrypt(UserData::ToJson(Player()));
  Tap("btn_Load");
  Tap("Dialog_Settings/Btn_Close");
  Tap("btn_Battle");
  Tap("btn_Tower");
  Tap("View_More/HeroPhantomItem/button");
  // Without a run under way and its loading still pending, the checks at the end would prove
  // nothing.
  ASSERT_TRUE(Player().HeroPhatomData.Current);
  ASSERT_TRUE(Game().HasDelayedActions());
  // Stops just short of the tenth of a second; the frame run by Reply carries the game past it.
  Step(0.08);

  Reply(copy);
  EXPECT_EQ(At<Text>("com_Other/txt_Info").GetText(), "读取存档成功,请退出重进");
  EXPECT_TRUE(HasQuit());
  EXPECT_FALSE(Game().HasDelayedActions());
  EXPECT_FALSE(Player().HeroPhatomData.Current);
}

// A save asked for just before, as the periodic one, would leave the copy to the save of the quit,
// whose failure nobody is told of.
TEST_F(CloudSave, ACopyIsToldLoadedAndTheGameQuitsOnlyOnceItIsOnDisk) {
  Bind();
  Reply();
  const std::string copy = CopyNamed("云上");
  Tap("btn_Load");
  Game().SaveData();
  int savesBeforeTheQuit = 0;
  // The quit's own save fails, so that the disk shows what was written before it.
  Files().BeforeChange = [&](WatchedFiles::Change change, const std::string& path) {
    // A save takes effect with the rename onto the save path, so other changes to files are let
    // through uncounted.
    if (change != WatchedFiles::Change::Rename || path != UserData::GetSavePath()) return;
    if (Engine::Get().IsQuitRequested()) {
      throw FileError(std::make_error_code(std::errc::io_error), path);
    }
    ++savesBeforeTheQuit;
  };

  Reply(copy);
  EXPECT_EQ(TextOf("com_Other/txt_Info"), "读取存档成功,请退出重进");
  EXPECT_TRUE(HasQuit());
  EXPECT_EQ(savesBeforeTheQuit, 1);
  // The hook holds a local counter by reference, so it is removed before the test ends.
  Files().BeforeChange = nullptr;
  EXPECT_EQ(UserData::Load()->Name, "云上");
}

// A copy put in place before it is saved would play with the bars and the hero of the player it
// replaced, and the periodic save would write it with what that hero won. On a failing disk the
// game goes on as if nothing had been fetched, and the copy may be fetched again once the disk is
// mended.
TEST_F(CloudSave, ACopyThatCannotBeSavedChangesNothingInPlayAndMayBeFetchedAgain) {
  Bind();
  Reply();
  // Taken before the level is raised, so the copy is at level 1 and the player in play at 30,
  // which tells them apart at the end.
  const std::string copy = CopyNamed("云上");
  SetLevel(30);
  const User* player = &Player();
  const std::string name = Player().Name;
  const Hero& hero = *Game().PlayerManager->GetHero();
  const double life = hero.MaxHP();
  Tap("btn_Load");
  // The disk fills up between the request and the answer, so it is the saving of the copy that
  // fails.
  FillTheDisk();

  Reply(copy);
  EXPECT_FALSE(HasQuit());
  EXPECT_EQ(LastToast(), "存档失败（磁盘已满）");
  EXPECT_EQ(TextOf("com_Other/txt_Info"),
            "读到的存档未能保存,取消读档,请排除存档失败的原因后重新读档");
  // The addresses are compared as well as the values, since a rebuilt player or hero could look
  // the same.
  EXPECT_EQ(&Player(), player);
  EXPECT_EQ(Player().Name, name);
  EXPECT_EQ(Player().MagicLevel.Data, 30);
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), name);
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Level"), "30级");
  EXPECT_EQ(Game().PlayerManager->GetHero(), &hero);
  EXPECT_EQ(hero.MaxHP(), life);
  EXPECT_FALSE(Game().IsGameOver());

  Files().BeforeChange = nullptr;
  // The save on disk is still the old player's, untouched by the failed attempt.
  EXPECT_EQ(UserData::Load()->Name, name);
  Wait(11);
  EXPECT_TRUE(IsShown("com_Other/btn_Load"));
  Tap("btn_Load");
  Reply(copy);
  EXPECT_EQ(TextOf("com_Other/txt_Info"), "读取存档成功,请退出重进");
  EXPECT_THAT(Toasts(), testing::Contains("存档已恢复正常"));
  EXPECT_TRUE(HasQuit());
  Start();
  EXPECT_EQ(Player().Name, "云上");
  // Level 1 comes from the copy; 30 would mean that the replaced player had been written over it
  // on quitting.
  EXPECT_EQ(Player().MagicLevel.Data, 1);
}

TEST_F(CloudSave, AFailedDownloadDoesNotReviveALostBattle) {
  Bind();
  Reply();
  // This battle was lost before the download halted anything, so unlike after the refused download
  // above, the failure must not set it going again.
  Game().SetGameOver(PlayerType::Enemy);
  Tap("btn_Load");
  Reply("");
  EXPECT_TRUE(Game().IsGameOver());
}

}  // namespace
}  // namespace idle
