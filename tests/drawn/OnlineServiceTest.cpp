#include <QSslConfiguration>
#include <QTest>

#include "core/AppHelper.h"
#include "core/BuildSettings.h"
#include "core/EncryptionHelper.h"
#include "drawn/DrawnTest.h"
#include "drawn/LoopbackServer.h"
#include "platform/QtHttp.h"

namespace idle {
namespace {

using Server = LoopbackServer;
using testing::IsSupersetOf;
using testing::Pair;

constexpr const char* kAccepted = R"({"Code":200,"Msg":"好"})";
constexpr int kPatienceMilliseconds = 20'000;

std::string SaltedMd5(const std::string& text) {
  return EncryptionHelper::GetMD5(text + std::string(BuildSettings::Md5Salt()));
}

// The settings' cloud panel, with the game's requests carried over real sockets.
class OnlineService : public DrawnTest {
 protected:
  OnlineService() {
    Game().ServerUrl = server.Url();
    Game().Yundang = true;
    Tap("Btn_Setting");
    Tap("tog_Other");
  }

  // Sends the game's latest request, and gives the game the outcome.
  void Deliver(Server::Behaviour behaviour, std::optional<double> timeoutSeconds = {}) {
    ASSERT_EQ(Http().OpenCount(), 1u);
    server.OnRequest = std::move(behaviour);
    HttpRequest request = Http().Requests.back();
    request.timeoutSeconds = timeoutSeconds.value_or(request.timeoutSeconds);
    http.Post(request, [this](HttpResponse response) { Http().Reply(std::move(response)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Http().OpenCount() == 0; }, kPatienceMilliseconds));
    Step();
  }

  void AskToBind() {
    Type("If_Account", "qingyun");
    Type("If_Pwd", "long\"sword");
    Click("com_Other/btn_Change");
  }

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

  Server server;
  QtHttp http;
};

TEST_F(OnlineService, APlayerBindsUploadsRanksAndDownloads) {
  AskToBind();
  Deliver(Server::Answer(kAccepted));
  EXPECT_EQ(server.Requests.back().body, R"({"account":"qingyun","pwd":"long\"sword"})");
  EXPECT_EQ(server.Requests.back().headers.at("account"), "");
  EXPECT_FALSE(Logged().Has("sword"));

  Player().Name = "云端";
  SetLevel(7);
  Click("com_Other/btn_Save");
  Deliver(Server::Answer(kAccepted));
  ExpectSigned("save_user_file");
  const auto upload = server.Requests.back();
  EXPECT_THAT(upload.headers,
              IsSupersetOf({Pair("level", std::string("7")), Pair("md5", SaltedMd5(upload.body))}));
  EXPECT_EQ(Status(), "存档成功.");

  Game().SaveRecord("babel", "31");
  Deliver(Server::Answer(kAccepted));
  ExpectSigned("save_rank");
  EXPECT_EQ(server.Requests.back().body, R"({"type":"babel","rank":"31"})");
  EXPECT_EQ(LastToast(), "更新纪录成功");

  Player().Name = "本机";
  Click("btn_Load");
  Deliver(Server::Answer(upload.body));
  ExpectSigned("down_user_file");
  EXPECT_EQ(server.Requests.back().body, "POST");
  EXPECT_EQ(server.Requests.back().headers.at("content-type"), "application/x-www-form-urlencoded");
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

  struct Case {
    Server::Behaviour behaviour;
    std::string afterUpload;
    std::string afterDownload;
    std::optional<double> timeoutSeconds;
  };
  const std::string page = "<html>" + std::string(300, 'x') + "</html>";
  const std::string damaged = "读取失败,存档损坏,取消读档,请退出重进";
  const User* player = &Player();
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

    const bool wasOver = Game().IsGameOver();
    Tap("btn_Load");
    Deliver(failure.behaviour, failure.timeoutSeconds);
    EXPECT_EQ(Status(), failure.afterDownload);
    EXPECT_EQ(Game().IsGameOver(), wasOver);
    ASSERT_FALSE(HasQuit());
    ASSERT_EQ(&Player(), player);

    Clock().Move(10);
    Step(1);
  }
}

TEST_F(OnlineService, OnlyACloudCopyThatTheGameCanPlayReplacesTheLocalSave) {
  AskToBind();
  Deliver(Server::Answer(kAccepted));
  Player().Name = "本机";
  const auto copy = [](const std::string& members) {
    return EncryptionHelper::AesEncrypt(R"({"Name":"云端)" + std::string(40, 'x') + R"(",)" +
                                        members + "}");
  };
  const std::string sound = R"("MagicLevel":{"Data":5},"MagicTowerFloor":{"Data":1})";
  for (const std::string& unplayable : {
           sound + R"(,"MagicGold":{"Data":-1e18})",
           sound + R"(,"MagicGold":{"Data":NaN})",
           sound + R"(,"MagicExp":{"Data":-1e30})",
           sound + R"(,"MagicExp":{"Data":1.7e308})",
           std::string(R"("MagicLevel":{"Data":5},"MagicTowerFloor":{"Data":99999999})"),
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
  Restart();
  EXPECT_EQ(Player().Name, "本机");

  Game().ServerUrl = server.Url();
  Game().Yundang = true;
  Tap("Btn_Setting");
  Tap("tog_Other");
  Tap("btn_Load");
  Deliver(Server::Answer(copy(sound)));
  EXPECT_TRUE(HasQuit());
  Start();
  EXPECT_EQ(Player().Name, "云端" + std::string(40, 'x'));
}

TEST_F(OnlineService, ThePasswordGoesOnlyToAServerWithATrustedCertificate) {
  Server secure(Server::Scheme::Https);
  secure.OnRequest = Server::Answer(kAccepted);
  Game().ServerUrl = secure.Url();
  AskToBind();
  Deliver(Server::Silence());
  EXPECT_EQ(Status(), "网络错误.");
  EXPECT_TRUE(secure.Requests.empty());

  const auto usual = QSslConfiguration::defaultConfiguration();
  auto trusting = usual;
  trusting.addCaCertificate(secure.Certificate());
  QSslConfiguration::setDefaultConfiguration(trusting);
  http = {};
  AskToBind();
  Deliver(Server::Silence());
  QSslConfiguration::setDefaultConfiguration(usual);
  EXPECT_EQ(Player().Account, "qingyun");
}

}  // namespace
}  // namespace idle
