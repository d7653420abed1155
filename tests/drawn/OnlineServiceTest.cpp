/*
 * Checks the game's cloud account, upload, download and records by pressing the drawn settings
 * panel and carrying the game's requests over real sockets. A press leaves a request open in
 * Http(); Send passes it to a real CurlHttp, waits for the outcome, hands it back through
 * Http().Reply and steps the game, after which texts, toasts and the player can be compared. So
 * the press comes first and Deliver or Send second, one request at a time. Binding comes before
 * uploads, downloads and records, whose requests carry the account. UnfoundServer adds frames
 * turned from a timer and a delayed name lookup, to measure how long the window stands still.
 */
#include <curl/curl.h>

#include <QSslCertificate>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "core/AppHelper.h"
#include "core/BuildSettings.h"
#include "core/EncryptionHelper.h"
#include "core/text/Utf8.h"
#include "drawn/DrawnTest.h"
#include "drawn/LoopbackServer.h"
#include "drawn/SlowLookup.h"
#include "game/online/NetworkHelper.h"
#include "game/save/UserData.h"
#include "platform/CurlHttp.h"
#include "ui/shell/settings/Com_Other.h"

namespace idle {
namespace {

using Server = LoopbackServer;
using testing::IsSupersetOf;
using testing::Pair;

// Code 200 is what the game takes as success, for a bind, an upload and a record alike.
constexpr const char* kAccepted = R"({"Code":200,"Msg":"好"})";
constexpr int kPatienceMilliseconds = 20'000;

// The salt goes after the text. The same digest serves the md5 header of an upload and the sign
// header of a request.
std::string SaltedMd5(const std::string& text) {
  return EncryptionHelper::GetMD5(text + std::string(BuildSettings::Md5Salt()));
}

// The most memory that the process has held at once, in bytes, since it began or since
// ForgetPeakMemory.
std::size_t PeakMemory() {
  // The kernel gives VmHWM in kB, by which it means units of 1024 bytes.
  constexpr std::size_t kKibibyte = 1024;
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    // The file is read word by word, so the word after this label is the number itself.
    if (word != "VmHWM:") continue;
    std::size_t kibibytes = 0;
    status >> kibibytes;
    return kibibytes * kKibibyte;
  }
  throw std::runtime_error("the process's peak memory is not to be had");
}

// Starts the measure of PeakMemory anew, from what the process holds now. False when it cannot.
bool ForgetPeakMemory() {
  constexpr const char* kResetPeak = "5";
  std::ofstream clearRefs("/proc/self/clear_refs");
  // Without the flush the value would still sit in the stream's buffer, and good() would answer
  // before the kernel had taken or refused it.
  clearRefs << kResetPeak << std::flush;
  return clearRefs.good();
}

// The settings' cloud panel, with the game's requests carried over real sockets.
class OnlineService : public DrawnTest {
 protected:
  // The members are built before this body runs, so the server already has its address when the
  // game is given it. The two taps leave the cloud panel open, where the tests begin.
  OnlineService() {
    Game().ServerUrl = server.Url();
    Game().Yundang = true;
    Tap("Btn_Setting");
    Tap("tog_Other");
  }

  // Sends the game's latest request, and gives the game the outcome.
  void Deliver(Server::Behaviour behaviour, std::optional<double> timeoutSeconds = {}) {
    // The behaviour stays set for later requests to this server, until the next Deliver replaces
    // it.
    server.OnRequest = std::move(behaviour);
    Send(timeoutSeconds);
  }

  // Sends the game's latest request to whichever server it names.
  void Send(std::optional<double> timeoutSeconds = {}) {
    // A press that sent nothing, or a request left open from before, shows up here at once and not
    // as a long wait.
    ASSERT_EQ(Http().OpenCount(), 1u);
    HttpRequest request = Http().Requests.back();
    // With no timeout given, the request keeps the one that the game chose.
    request.timeoutSeconds = timeoutSeconds.value_or(request.timeoutSeconds);
    http->Post(request, [this](HttpResponse response) { Http().Reply(std::move(response)); });
    // qWaitFor runs the event loop while it waits, so timers, such as the one that turns frames in
    // UnfoundServer, go on firing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Http().OpenCount() == 0; }, kPatienceMilliseconds));
    Step();
  }

  // Leaves the bind open: Deliver or Send has to follow. The quote in the password makes the
  // request's JSON need an escape.
  void AskToBind() {
    Type("If_Account", "qingyun");
    Type("If_Pwd", "long\"sword");
    Click("com_Other/btn_Change");
  }

  // Looks at the latest request to the fixture's server, and needs a player bound as qingyun. The
  // sign is the salted MD5 of the encrypted device identifier followed by the player's DeviceId,
  // in that order. Further headers are allowed, as the HTTP client adds some of its own.
  void ExpectSigned(const std::string& action) {
    const auto& request = server.Requests.back();
    const auto device = AppHelper::GetDeviceIdentifier();
    const auto sign = SaltedMd5(EncryptionHelper::AesEncrypt(device, BuildSettings::SignKey()) +
                                Player().DeviceId);
    EXPECT_EQ(request.line, "POST /public/" + action + " HTTP/1.1");
    const std::map<std::string, std::string> expected{{"account", "qingyun"},
                                                      {"deviceid", device},
                                                      {"fileid", Player().DeviceId},
                                                      {"version", "411"},
                                                      {"sign", sign}};
    EXPECT_THAT(request.headers, IsSupersetOf(expected));
  }

  static std::string Status() { return TextOf("com_Other/txt_Info"); }

  void Bind() {
    AskToBind();
    Deliver(Server::Answer(kAccepted));
  }

  // A reply of exactly this many bytes that the game would take, if it read it whole.
  static std::string AcceptedOfLength(std::size_t bytes) {
    // The frame alone takes 33 bytes, and the padding goes between the last two quotes, before the
    // closing quote and brace. For 40 bytes, 7 letters are put in. Fewer than 33 must not be asked
    // for, since the unsigned subtraction would wrap round.
    std::string reply = R"({"Code":200,"Msg":"好","Pad":""})";
    reply.insert(reply.size() - 2, bytes - reply.size(), 'x');
    return reply;
  }

  Server server;
  // Declared after the server, so it is destroyed before it. Held by pointer because tests replace
  // the client, or end it while a request is under way.
  std::unique_ptr<CurlHttp> http = std::make_unique<CurlHttp>();
};

// One player's whole way through the cloud: the body that the upload sent is later served as the
// download, so what the game writes is also what it must be able to read.
TEST_F(OnlineService, APlayerBindsUploadsRanksAndDownloads) {
  AskToBind();
  Deliver(Server::Answer(kAccepted));
  EXPECT_EQ(server.Requests.back().body, R"({"account":"qingyun","pwd":"long\"sword"})");
  // The bind goes out before the player has an account, so the header is there but empty.
  EXPECT_EQ(server.Requests.back().headers.at("account"), "");
  // The letters also occur in the word "password", so a log line with that word would fail this
  // too.
  EXPECT_FALSE(Logged().Has("sword"));

  Player().Name = "云端";
  SetLevel(7);
  Click("com_Other/btn_Save");
  Deliver(Server::Answer(kAccepted));
  ExpectSigned("save_user_file");
  // A copy and not a reference, as the list of requests grows before the body is served again
  // below.
  const auto upload = server.Requests.back();
  // The digest is taken over the body exactly as it was sent.
  EXPECT_THAT(upload.headers,
              IsSupersetOf({Pair("level", std::string("7")), Pair("md5", SaltedMd5(upload.body))}));
  EXPECT_EQ(Status(), "存档成功.");

  Game().SaveRecord("babel", "31");
  Deliver(Server::Answer(kAccepted));
  ExpectSigned("save_rank");
  EXPECT_EQ(server.Requests.back().body, R"({"type":"babel","rank":"31"})");
  EXPECT_EQ(LastToast(), "更新纪录成功");

  // The local name now differs from the uploaded one, so the name after the restart tells which of
  // the two games was loaded.
  Player().Name = "本机";
  Click("btn_Load");
  Deliver(Server::Answer(upload.body));
  ExpectSigned("down_user_file");
  EXPECT_EQ(server.Requests.back().body, "POST");
  EXPECT_EQ(server.Requests.back().headers.at("content-type"), "application/x-www-form-urlencoded");
  // A download that was taken ends the game; the downloaded player is in play from the next start.
  EXPECT_TRUE(HasQuit());
  Start();
  EXPECT_EQ(Player().Name, "云端");
  EXPECT_EQ(Player().Account, "qingyun");
}

TEST_F(OnlineService, NoFailureOfTheServerCostsThePlayerAnything) {
  AskToBind();
  Deliver(Server::Answer(R"({"Code":401,"Msg":"密码错误"})"));
  EXPECT_EQ(Status(), "密码错误");
  EXPECT_EQ(Player().Account, "");
  AskToBind();
  Deliver(Server::Answer(kAccepted));

  // One behaviour answers both an upload and a download, which tell the player different things
  // about the same failure.
  struct Case {
    Server::Behaviour behaviour;
    std::string afterUpload;
    std::string afterDownload;
    std::optional<double> timeoutSeconds;
  };
  const std::string page = "<html>" + std::string(300, 'x') + "</html>";
  const std::string damaged = "读取失败,存档损坏,取消读档";
  // Kept to compare addresses: a failed download must leave the very same User object in play, not
  // an equal one.
  const User* player = &Player();
  // A refusal in JSON shows the server's own message, after "存档失败." for an upload and alone for a
  // download. A page with status 502 is a failed download, while the same page with status 200 is
  // taken for a copy and found damaged, encrypted or not. An empty body has a text of its own. The
  // silent server gets 0.1 seconds, so that the row ends soon.
  for (const Case& failure : std::vector<Case>{
           {Server::Answer(R"({"Code":429,"Msg":"太频繁"})"), "存档失败.太频繁", "太频繁"},
           {Server::Answer(page, 502), "存档失败.", "读档失败."},
           {Server::Answer(page), "存档失败.", damaged},
           {Server::Answer(EncryptionHelper::AesEncrypt(page)), "存档失败.", damaged},
           {Server::Answer("\xff\xfe?"), "存档失败.", "读档失败."},
           {Server::Answer(""), "存档失败.", "读档失败,还没有存档或者其他错误."},
           {Server::CutOff(page), "存档失败.", "读档失败."},
           {Server::Silence(), "存档失败.", "读档失败.", 0.1},
       }) {
    Tap("com_Other/btn_Save");
    Deliver(failure.behaviour, failure.timeoutSeconds);
    EXPECT_EQ(Status(), failure.afterUpload);

    // Compared with the state just before the download, so the check holds whether or not the game
    // was over by then.
    const bool wasOver = Game().IsGameOver();
    Tap("btn_Load");
    Deliver(failure.behaviour, failure.timeoutSeconds);
    EXPECT_EQ(Status(), failure.afterDownload);
    EXPECT_EQ(Game().IsGameOver(), wasOver);
    ASSERT_FALSE(HasQuit());
    ASSERT_EQ(&Player(), player);

    // Lets game time pass before the next round presses the same two buttons.
    Clock().Move(10);
    Step(1);
  }
}

TEST_F(OnlineService, OnlyACloudCopyThatTheGameCanPlayReplacesTheLocalSave) {
  AskToBind();
  Deliver(Server::Answer(kAccepted));
  Player().Name = "本机";
  // The members are put in after a name of 云端 and 40 letters, and the closing brace is added here,
  // so they are given without braces or a leading comma.
  const auto copy = [](const std::string& members) {
    return EncryptionHelper::AesEncrypt(R"({"Name":"云端)" + std::string(40, 'x') + R"(",)" +
                                        members + "}");
  };
  const std::string sound = R"("MagicLevel":{"Data":5},"MagicTowerFloor":{"Data":1})";
  // The first four rows add one refused member to a sound level and floor. The last three spoil
  // that pair itself: level 0, floor -100, and no floor at all.
  for (const std::string& unplayable : {
           sound + R"(,"MagicGold":{"Data":NaN})",
           sound + R"(,"MagicExp":{"Data":-Infinity})",
           sound + R"(,"SkillPanelIndex":7)",
           sound + R"(,"RingData":{"404":{"Data":1}})",
           std::string(R"("MagicLevel":{"Data":0},"MagicTowerFloor":{"Data":1})"),
           std::string(R"("MagicLevel":{"Data":5},"MagicTowerFloor":{"Data":-100})"),
           std::string(R"("MagicLevel":{"Data":5})"),
       }) {
    SCOPED_TRACE(unplayable);
    Tap("btn_Load");
    Deliver(Server::Answer(copy(unplayable)));
    EXPECT_THAT(Status(), testing::StartsWith("读取失败,存档损坏,取消读档"));
    ASSERT_FALSE(HasQuit());
    EXPECT_EQ(Player().Name, "本机");
    Clock().Move(10);
    Step(1);
  }
  // The checks in the loop saw the player in memory; this one reads the save from the disk again.
  // The restart also drops the server's address and the cloud switch, which are set anew below.
  Restart();
  EXPECT_EQ(Player().Name, "本机");

  Game().ServerUrl = server.Url();
  Game().Yundang = true;
  Tap("Dialog_OfflineExp/Btn_OK");
  Tap("Btn_Setting");
  Tap("tog_Other");
  Tap("btn_Load");
  // Uploaded late in a long game, after a pill run that ran out of time.
  Deliver(Server::Answer(
      copy(sound + R"(,"MagicGold":{"Data":1.7e308},"PillTime":{"Time":{"Data":-0.025}})")));
  EXPECT_TRUE(HasQuit());
  Start();
  EXPECT_EQ(Player().Name, "云端" + std::string(40, 'x'));
  // 1.7e308 lies just under the largest double, about 1.798e308, so it is finite, unlike the
  // refused NaN and -Infinity, and has to come back exactly.
  EXPECT_EQ(Player().MagicGold.Data, 1.7e308);
}

// A file in the place of the folder of the save fails the save of a downloaded copy: the player
// in play goes on as it was, and once the folder is back a second download takes over.
TEST_F(OnlineService, ADownloadThatCannotBeSavedLeavesThePlayerInPlayUntilTheDiskIsMended) {
  Bind();
  const std::string name = Player().Name;
  Player().Name = "云端";
  Click("com_Other/btn_Save");
  Deliver(Server::Answer(kAccepted));
  // Holds the name 云端, while the player in play gets the old name back and level 30, so the two
  // games can be told apart.
  const std::string copy = server.Requests.back().body;
  Player().Name = name;
  SetLevel(30);
  // Puts the level 30 game on the disk before the folder is moved, for the load further down to
  // find.
  ASSERT_TRUE(Game().SaveNow());
  const User* player = &Player();
  // A reference into the game in play. It is read again after the failed download, which must not
  // have replaced the hero.
  const Hero& hero = *Game().PlayerManager->GetHero();
  const double life = hero.MaxHP();
  const std::filesystem::path folder = Files().DataFolder() + "/user";
  const std::filesystem::path away = Files().DataFolder() + "/user-away";
  std::filesystem::rename(folder, away);
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // download begins.
  std::ofstream(folder) << "in the way";

  Click("btn_Load");
  Deliver(Server::Answer(copy));
  EXPECT_EQ(LastToast(), "存档失败（路径上有同名文件）");
  EXPECT_EQ(Status(), "读到的存档未能保存,取消读档,请排除存档失败的原因后重新读档");
  ASSERT_FALSE(HasQuit());
  EXPECT_EQ(&Player(), player);
  EXPECT_EQ(Player().Name, name);
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Name"), name);
  EXPECT_EQ(TextOf("View_TopStatu/tmp_Level"), "30级");
  EXPECT_EQ(hero.MaxHP(), life);
  EXPECT_FALSE(Game().IsGameOver());

  // The file has to go first: a folder cannot be renamed onto a file.
  std::filesystem::remove(folder);
  std::filesystem::rename(away, folder);
  // Read straight from the disk: the save that was moved away and back still holds the old player.
  EXPECT_EQ(UserData::Load()->Name, name);
  Clock().Move(10);
  Step(1);
  Click("btn_Load");
  Deliver(Server::Answer(copy));
  EXPECT_EQ(Status(), "读取存档成功,请退出重进");
  EXPECT_TRUE(HasQuit());
  Start();
  EXPECT_EQ(Player().Name, "云端");
}

// The address names the second server, so the silence that Deliver sets on the fixture's own
// server is never met; Deliver serves here just to send the request.
TEST_F(OnlineService, ThePasswordGoesOnlyToAServerWithATrustedCertificate) {
  Server secure(Server::Scheme::Https);
  secure.OnRequest = Server::Answer(kAccepted);
  Game().ServerUrl = secure.Url();
  AskToBind();
  Deliver(Server::Silence());
  EXPECT_EQ(Status(), "网络错误.");
  // The TLS handshake fails before any HTTP is sent, so the server has seen no request and no
  // password.
  EXPECT_TRUE(secure.Requests.empty());

  // A new client that is given the server's certificate as PEM text. The same bind now goes
  // through.
  http = std::make_unique<CurlHttp>(secure.Certificate().toPem().toStdString());
  AskToBind();
  Deliver(Server::Silence());
  EXPECT_EQ(Player().Account, "qingyun");
}

// A server's certificate is checked against the authorities that the system trusts, which come in
// a package of their own: without them every HTTPS request fails, a server of one's own included.
TEST(Https, TheSystemsAuthoritiesAreThereToCheckAServer) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(),
                                                                 curl_easy_cleanup);
  ASSERT_TRUE(easy);
  char* authorities = nullptr;
  // Asks libcurl for its default file of authorities. The pointer stays null where libcurl was
  // built without one, and the string is not the caller's to free.
  ASSERT_EQ(curl_easy_getinfo(easy.get(), CURLINFO_CAINFO, &authorities), CURLE_OK);
  ASSERT_NE(authorities, nullptr);
  std::ifstream file(authorities);
  // The empty braces make the end iterator. A file that cannot be opened gives an empty text, and
  // so fails the search below.
  const std::string text(std::istreambuf_iterator<char>(file), {});
  EXPECT_NE(text.find("-----BEGIN CERTIFICATE-----"), std::string::npos)
      << authorities << " holds no certificate: is ca-certificates installed?";
}

// A server whose name the network never finds, as on a Wi-Fi without internet: the lookup takes
// far longer than any request waits.
class UnfoundServer : public OnlineService {
 protected:
  using Clock = std::chrono::steady_clock;

  // Far shorter than the lookup, and far longer than a frame of the game takes here.
  static constexpr int kStallMilliseconds = 1000;
  // The line between quick and stuck. A request gives up after 0.3 seconds and the lookup takes 6,
  // so anything that waited for the lookup lies far beyond this 1 second.
  static constexpr std::chrono::milliseconds kStall{kStallMilliseconds};
  static constexpr std::chrono::milliseconds kLookup = 6 * kStall;
  static constexpr double kShortWaitSeconds = 0.3;
  static constexpr int kFrameMilliseconds = 33;

  // Runs after the base's constructor and replaces the address set there. It has to be https,
  // since the game refuses to send a password in clear to another machine.
  UnfoundServer() { Game().ServerUrl = std::string("https://") + kHost; }

  // Turns the game's frames as the program does, from a timer on the window's thread, and notes
  // the longest pause between two of them.
  void StartFrames() {
    frames_.callOnTimeout([this] {
      const auto now = Clock::now();
      // The first frame has none before it to measure from. The time is taken as a frame begins,
      // so what a frame spends on stepping and drawing counts towards the pause that follows.
      if (frameCount_ > 0) longestPause_ = std::max(longestPause_, now - lastFrame_);
      lastFrame_ = now;
      ++frameCount_;
      Step();
      stage.DrawFrame();
    });
    frames_.start(kFrameMilliseconds);
  }
  // As the program does when the game asks to quit.
  void StopFrames() { frames_.stop(); }

  // Covers pauses that have ended: one still going on is counted when the next frame begins.
  std::chrono::milliseconds LongestPause() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(longestPause_);
  }
  // Since `start`, in whole milliseconds, as a failure prints it.
  static std::chrono::milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  }
  int FrameCount() const { return frameCount_; }

  static constexpr const char* kHost = "unfound.test";
  // Delays the lookup of this one name. Begun() tells how many lookups were started, by which a
  // test knows that one is under way.
  SlowLookup lookup{kHost, kLookup};

 private:
  QTimer frames_;
  int frameCount_ = 0;
  Clock::time_point lastFrame_;
  Clock::duration longestPause_{};
};

TEST_F(UnfoundServer, ABindFailsAtItsTimeWhileTheWindowGoesOnDrawing) {
  AskToBind();
  StartFrames();
  const auto asked = Clock::now();
  Send(kShortWaitSeconds);
  const auto failedAfter = Since(asked);
  EXPECT_EQ(Status(), "网络错误.");
  // Shows that the time ran out in the lookup itself, and not in some later step of the
  // connection.
  EXPECT_TRUE(Logged().Has("Resolving timed out after"));
  EXPECT_EQ(Player().Account, "");
  EXPECT_GE(failedAfter, std::chrono::duration<double>(kShortWaitSeconds));
  EXPECT_LT(failedAfter, kStall) << "the failure waited for the lookup";

  // A pause at the very end would be noted only by the next frame, so at least four more are
  // awaited before the longest is read. At 33 milliseconds each they take about 132, well within
  // the second allowed.
  const int framesAtFailure = FrameCount();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return FrameCount() > framesAtFailure + 3; }, kStallMilliseconds));
  EXPECT_LT(LongestPause(), kStall) << "the window stood still";
  EXPECT_EQ(lookup.Begun(), 1);
}

TEST_F(UnfoundServer, TheGameQuitsAtOnceWithABindUnderWay) {
  AskToBind();
  // Posted directly, because Send would wait for the answer and this test quits before there is
  // one.
  http->Post(Http().Requests.back(),
             [this](HttpResponse response) { Http().Reply(std::move(response)); });
  StartFrames();
  // Quitting earlier would prove nothing: the lookup has to be running when the client is
  // destroyed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return lookup.Begun() == 1; }, kStallMilliseconds));

  // Stopped before the quit, so that no tick of the timer steps or draws a game that has ended.
  StopFrames();
  const auto quitting = Clock::now();
  Quit();
  // Destroying the client has to abandon the lookup without waiting for it and without calling the
  // reply, so the request still counts as open afterwards.
  http.reset();
  EXPECT_LT(Since(quitting), kStall) << "quitting waited for the lookup";
  EXPECT_EQ(Http().OpenCount(), 1u) << "the bind was answered after the client was gone";
}

TEST_F(OnlineService, AReplyLongerThanItsLimitFailsBeforeItIsReadWhole) {
  Bind();
  constexpr std::size_t kShort = HttpRequest::kShortReplyBytes;
  constexpr std::size_t kCloudCopy = NetworkHelper::kCloudCopyReplyBytes;
  // Longer than the 20 seconds that Send waits, so a request that ended merely by its timeout
  // would fail the test.
  constexpr double kLongWait = 60;
  struct Case {
    Server::Behaviour upload, download;
    std::string afterUpload, afterDownload;
  };
  // The limit itself is still allowed. An upload's reply of exactly kShort bytes is taken, and a
  // download of exactly kCloudCopy bytes is read whole and then found damaged; one byte more fails
  // either of them as a network failure, with another text. The last row names the same excess
  // length but gives one character of it.
  for (const Case& reply : std::vector<Case>{
           {Server::Answer(AcceptedOfLength(kShort)), Server::Answer(std::string(kCloudCopy, 'A')),
            "存档成功.", "读取失败,存档损坏,取消读档"},
           {Server::Answer(AcceptedOfLength(kShort + 1)),
            Server::Answer(std::string(kCloudCopy + 1, 'A')), "存档失败.", "读档失败."},
           {Server::Promise(kShort + 1, "{"), Server::Promise(kCloudCopy + 1, "A"), "存档失败.",
            "读档失败."},
       }) {
    // One past the wait that the panel sets between downloads, so that the button answers again in
    // each round.
    Clock().Move(Com_Other::CdLoadTime + 1);
    Step(1);
    Tap("com_Other/btn_Save");
    Deliver(reply.upload, kLongWait);
    EXPECT_EQ(Status(), reply.afterUpload);
    Tap("btn_Load");
    Deliver(reply.download, kLongWait);
    EXPECT_EQ(Status(), reply.afterDownload);
    ASSERT_FALSE(HasQuit());
  }
  EXPECT_TRUE(Logged().Has("longer than " + std::to_string(kShort) + " bytes"));
}

TEST_F(OnlineService, ACompressedReplyFailsWithoutEverGrowingTheGame) {
  using enum Server::Coding;
  constexpr std::size_t kMebibyte = 1 << 20;
  // Whole, any one of these would take the game's memory far past what the test allows it.
  constexpr std::size_t kBomb = 4096 * kMebibyte;
  // This reply begins as an accepted one and breaks later, so its good start must not be taken for
  // an answer.
  constexpr std::size_t kBroken = 256 * kMebibyte;
  constexpr std::size_t kAllowedGrowth = 4 * NetworkHelper::kCloudCopyReplyBytes;
  const std::vector<std::pair<std::string, Server::Behaviour>> replies{
      {"gzip bomb", Server::Encoded(Gzip, Server::Zeros(Gzip, kBomb))},
      {"gzip that breaks after its start",
       Server::Encoded(Gzip, Server::Broken(Gzip, kAccepted, kBroken))},
      {"deflate bomb", Server::Encoded(Deflate, Server::Zeros(Deflate, kBomb))},
      {"chunked gzip bomb",
       Server::Encoded(Gzip, Server::Zeros(Gzip, kBomb), Server::Framing::Chunked)},
  };
  // The first exchange sets up the network and the texts it shows, which the game keeps.
  AskToBind();
  Deliver(Server::Answer(R"({"Code":401,"Msg":"密码错误"})"));
  // The replies above are built by now, so whatever they hold is part of the starting figure and
  // not of the growth.
  ASSERT_TRUE(ForgetPeakMemory());
  const std::size_t before = PeakMemory();
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    AskToBind();
    Deliver(reply);
    // The request asks for no compression, and the server compresses all the same.
    EXPECT_EQ(server.Requests.back().headers.at("accept-encoding"), "identity");
    EXPECT_EQ(Status(), "网络错误.");
    EXPECT_EQ(Player().Account, "");
  }
  Bind();
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    Clock().Move(Com_Other::CdLoadTime + 1);
    Step(1);
    Tap("btn_Load");
    Deliver(reply);
    EXPECT_EQ(Status(), "读档失败.");
    ASSERT_FALSE(HasQuit());

    // Otherwise the equal toast of the round before would pass for this one.
    ClearToasts();
    Game().SaveRecord("babel", "31");
    Deliver(reply);
    EXPECT_EQ(LastToast(), "更新纪录失败");
  }
  // The peak never falls by itself, so this one reading covers every exchange since the reset. The
  // fixture's server belongs to the same process, and its memory counts too.
  EXPECT_LT(PeakMemory(), before + kAllowedGrowth);
}

TEST_F(OnlineService, AnEndlessReplyFailsAtItsLimitWithoutGrowingTheGame) {
  constexpr std::size_t kMebibyte = 1 << 20;
  // The longest reply held whole, and a few mebibytes for the pieces on their way.
  constexpr std::size_t kAllowedGrowth = NetworkHelper::kCloudCopyReplyBytes + 8 * kMebibyte;
  // Neither reply tells its length: one comes in chunks without a last one, the other would end
  // only when the connection closes. The client has to count what arrives.
  const ServerThread chunked(Server::Plain(Server::Endless('A'), Server::Framing::Chunked));
  const ServerThread unframed(Server::Plain(Server::Endless('A')));
  const std::vector<std::pair<std::string, std::string>> floods{
      {"chunked", chunked.Url()}, {"until the server hangs up", unframed.Url()}};
  // The first exchange sets up the network and the texts it shows, which the game keeps.
  AskToBind();
  Deliver(Server::Answer(R"({"Code":401,"Msg":"密码错误"})"));
  ASSERT_TRUE(ForgetPeakMemory());
  const std::size_t before = PeakMemory();
  for (const auto& [name, url] : floods) {
    SCOPED_TRACE(name);
    Game().ServerUrl = url;
    AskToBind();
    // Send and not Deliver, as the flooding servers already have their behaviour and the address
    // picks between them.
    Send();
    EXPECT_EQ(Status(), "网络错误.");
    EXPECT_EQ(Player().Account, "");
  }
  // The binding needs a server that accepts, so the address goes back to the fixture's for one
  // exchange.
  Game().ServerUrl = server.Url();
  Bind();
  for (const auto& [name, url] : floods) {
    SCOPED_TRACE(name);
    Game().ServerUrl = url;
    Clock().Move(Com_Other::CdLoadTime + 1);
    Step(1);
    Tap("btn_Load");
    Send();
    EXPECT_EQ(Status(), "读档失败.");
    ASSERT_FALSE(HasQuit());

    Tap("com_Other/btn_Save");
    Send();
    EXPECT_EQ(Status(), "存档失败.");

    ClearToasts();
    Game().SaveRecord("babel", "31");
    Send();
    EXPECT_EQ(LastToast(), "更新纪录失败");
  }
  EXPECT_LT(PeakMemory(), before + kAllowedGrowth)
      << "grew " << (PeakMemory() - before) / kMebibyte << " MiB";
  // The texts on the panel would be the same for other network failures. The log shows that the
  // limits ended these replies, the short one and that of a cloud copy.
  for (const std::size_t limit :
       {HttpRequest::kShortReplyBytes, NetworkHelper::kCloudCopyReplyBytes}) {
    EXPECT_TRUE(Logged().Has("longer than " + std::to_string(limit) + " bytes")) << limit;
  }
}

TEST_F(OnlineService, TheLogKeepsOnlyAShortEscapedStartOfAReply) {
  Bind();
  // A line break, a made-up error entry, a terminal escape and a backslash: printed raw, these
  // could pass for a log entry of the game's own.
  const std::string forged = "\n[error] 存档已损坏\x1b[2J\\";
  const std::string reply = R"({"Code":200,"Msg":")" + forged + std::string(4000, 'x') + R"("})";
  Tap("com_Other/btn_Save");
  Deliver(Server::Answer(reply));
  // The code is 200, but JSON allows no raw control characters in a string, so the reply is not
  // taken.
  EXPECT_EQ(Status(), "存档失败.");

  std::vector<std::string> lines;
  std::ranges::copy_if(Logged().Lines, std::back_inserter(lines), [&](const std::string& line) {
    // The seven characters after the line break, "[error]", which are printed unchanged and so
    // find the entry.
    return line.find(forged.substr(1, 7)) != line.npos;
  });
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines.front();
  // In this raw string \n and \x1b are plain characters, as the log writes them. The backslash
  // comes out doubled, which keeps a real one apart from the start of an escape.
  EXPECT_THAT(
      line,
      testing::StartsWith(
          R"(Upload complete! Server response: {"Code":200,"Msg":"\n[error] 存档已损坏\x1b[2J\\xxx)"));
  // Counts the bytes of the reply as it came, here 4050, and not those of the shortened entry.
  EXPECT_THAT(line, testing::EndsWith("... (" + std::to_string(reply.size()) + " bytes in all)"));
  EXPECT_LT(line.size(), 400u);
  // As signed char the bytes of the Chinese text would be negative and count as control
  // characters.
  EXPECT_TRUE(std::ranges::none_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7f; }));
}

TEST_F(OnlineService, OnlyAnUploadThatTheServerTookCountsAsTheLastCloudSave) {
  Bind();
  const auto lastSave = [] { return TextOf("com_Other/Txt_Save_Auto"); };
  // Passes the wait between uploads, then uploads. Deliver has already stepped the game once; the
  // further step comes before the label is read.
  const auto upload = [this](Server::Behaviour reply) {
    Clock().Move(Com_Other::CdSaveTime + 1);
    Step(1);
    Tap("com_Other/btn_Save");
    Deliver(std::move(reply));
    Step(1);
  };
  upload(Server::Answer("{}", 500));
  EXPECT_EQ(lastSave(), "还没有自动存档");
  EXPECT_TRUE(IsShown("com_Other/btn_Save"));
  upload(Server::Answer(R"({"Code":403,"Msg":"拒绝"})"));
  EXPECT_EQ(lastSave(), "还没有自动存档");

  upload(Server::Answer(kAccepted));
  const std::string accepted = lastSave();
  EXPECT_THAT(accepted, testing::StartsWith("最后存档时间:"));
  // A failure after a success must leave the time of the success standing.
  upload(Server::Answer("{}", 500));
  EXPECT_EQ(lastSave(), accepted);

  // The time has to outlast the run, so it is read again after a restart, once the dialog of the
  // time away is closed and the panel is open.
  Quit();
  Start();
  Game().Yundang = true;
  Tap("Dialog_OfflineExp/Btn_OK");
  Tap("Btn_Setting");
  Tap("tog_Other");
  EXPECT_EQ(lastSave(), accepted);
}

TEST_F(OnlineService, APasswordGoesInClearOnlyToThisMachine) {
  const std::string refusal = "服务器未加密(需https),为保护密码,不能绑定";
  struct Case {
    std::string url;
    bool sent;
  };
  for (const Case& c : std::vector<Case>{
           {"http://192.0.2.7:8080", false},
           {"http://ranking.test", false},
           {"http://127.0.0.1.ranking.test", false},
           {"http://127.0.0.1@192.0.2.7", false},
           {"http://localhost.ranking.test", false},
           {"http://0127.0.0.1", false},
           {"https://192.0.2.7", true},
           {"HTTPS://ranking.test/game/", true},
           {"http://localhost:8080", true},
           {"http://[::1]:8080", true},
           {"http://127.1.2.3", true},
       }) {
    Game().ServerUrl = c.url;
    ClearToasts();
    AskToBind();
    EXPECT_EQ(Http().OpenCount(), c.sent ? 1u : 0u) << c.url;
    EXPECT_EQ(LastToast(), c.sent ? "" : refusal) << c.url;
    // Closes the request without touching the network, so that the next row counts from none.
    if (Http().OpenCount() > 0) Http().Reply({.error = "unreachable"});
    Step();
  }
  Game().ServerUrl = "http://192.0.2.7";
  bool failed = false;
  // Calls the request without the panel: the refusal has to hold there as well, and reach the
  // failure callback.
  Game().StartRoutine(
      NetworkHelper::CreateAccount("qingyun", "sword1", {}, [&] { failed = true; }));
  Step();
  EXPECT_TRUE(failed);
  EXPECT_EQ(Http().OpenCount(), 0u);

  Game().ServerUrl = server.Url();
  Bind();
  EXPECT_EQ(Player().Account, "qingyun");
}

TEST_F(OnlineService, TheMessageOfTheServerIsCutBetweenTheCharactersThePlayerSees) {
  Bind();
  // Three emoji held together by two joiners: five code points and 18 bytes, but one character to
  // the eye.
  const std::string family = "👩‍👩‍👧";
  std::string refusal;
  for (int i = 0; i < 99; ++i) refusal += "拒";
  Game().SaveRecord("babel", "31");
  Deliver(Server::Answer(R"({"Code":500,"Msg":")" + refusal + family + family + R"("})"));
  // The 99 characters and the first family make 100 as seen. The second family is dropped whole,
  // and the first is not cut at a joiner.
  EXPECT_EQ(LastToast(), refusal + family);
}

TEST_F(OnlineService, ALongMessageOfTheServerIsCutToAFewLines) {
  Bind();
  const std::string character = "拒";
  std::string message;
  for (int i = 0; i < 2000; ++i) message += character;
  Game().SaveRecord("babel", "31");
  Deliver(Server::Answer(R"({"Code":500,"Msg":")" + message + R"("})"));
  const std::string toast = LastToast();
  EXPECT_FALSE(toast.empty());
  EXPECT_TRUE(message.starts_with(toast));
  EXPECT_LE(Utf8::Length(toast), 100u);
  // Each character takes 3 bytes, so a toast of 100 has to be 300 bytes long; a cut inside a
  // character would break the product.
  EXPECT_EQ(toast.size(), Utf8::Length(toast) * character.size()) << "a character was split";

  Tap("com_Other/btn_Save");
  Deliver(Server::Answer(R"({"Code":500,"Msg":")" + message + R"("})"));
  // The panel shows the same cut message, with its own words in front that do not count towards
  // the cut.
  EXPECT_EQ(Status(), "存档失败." + toast);
}

TEST_F(OnlineService, TheBabelRecordIsOnlyAFloorTheTowerHolds) {
  Bind();
  Tap("Dialog_Settings/Btn_Close");
  Player().Cycle.Data = 1;
  // The order matters, since the record carries over from row to row: 120 is taken, the four
  // refused ranks leave it standing, and 50000, the highest floor allowed, replaces it.
  for (const auto& [rank, record] : std::vector<std::pair<std::string, int>>{
           {"120", 120},
           {"2147483647", 120},
           {"-2147483648", 120},
           {"50001", 120},
           {"0", 120},
           {"50000", 50000},
       }) {
    Tap("btn_Battle");
    Tap("btn_Tower");
    // Opening the tower's dialog is what sends the request for the rank, so the dialog is closed
    // again at the end of each round.
    Tap("View_More/BabelItem/button");
    Deliver(Server::Answer(R"({"Code":200,"Data":{"rank":")" + rank + R"("}})"));
    EXPECT_EQ(AppHelper::BabelRecord, record) << rank;
    Tap("Map_Dialog_Babel/Btn_Close");
  }
}

}  // namespace
}  // namespace idle
