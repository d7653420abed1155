#include "game/online/NetworkAddresses.h"
#include "game/online/NetworkHelper.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class OnlineClient : public GameTest {
 protected:
  OnlineClient() { Game().ServerUrl = "https://server.invalid/"; }

  void AskForRank() {
    Game().StartRoutine(NetworkHelper::GetRank(
        "babel", [this](const WebResultWrapper& reply) { replies.push_back(reply); },
        [this] { ++failures; }));
  }
  // Answers a request already sent, so one must be started first. The callbacks are due in the
  // step after it, not in the answer itself.
  void Reply(std::string body, int status = 200) {
    Http().Reply({.status = status, .body = std::move(body)});
    Step();
  }

  std::vector<WebResultWrapper> replies;
  int failures = 0;
};

TEST_F(OnlineClient, WithoutAServerARequestFailsAtOnceAndNothingIsSent) {
  Game().ServerUrl.clear();
  // A record needs an account, so one is set here to leave the missing server as the reason for
  // the failure.
  Player().Account = "qingyun";
  AskForRank();
  Game().SaveRecord("babel", "7");
  Game().SaveNetData();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(LastToast(), "更新纪录失败");
  EXPECT_FALSE(Game().Net);
  EXPECT_THAT(Http().Requests, IsEmpty());
}

TEST_F(OnlineClient, AnAccountFromADamagedSaveCannotAddAHeader) {
  // A line break inside a header value would end that header and begin another, so the request
  // fails before it is sent.
  Player().Account = "a\r\nb: c";
  AskForRank();
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(Http().Requests, IsEmpty());
}

TEST_F(OnlineClient, RepliesAreReadInAnyLetterCase) {
  AskForRank();
  EXPECT_EQ(Http().Requests.at(0).url, "https://server.invalid/public/get_rank");
  Reply(R"({"code":200,"MSG":null,"loadCount":1,"data":{"name":"青云","rank":31}})");
  // The null message does no harm, and the number 31 is handed over as text.
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].IsOk());
  EXPECT_EQ(replies[0].Data.at("name"), "青云");
  EXPECT_EQ(replies[0].Data.at("rank"), "31");
}

TEST_F(OnlineClient, WhateverIsNoReplyIsAFailure) {
  // The bodies range from empty and HTML to valid JSON of the wrong shape and JSON cut short. The
  // failure count rises by one for each.
  for (int sent = 1;
       const char* body : {"", "<html>", "[]", "null", R"({"Code":[]})", "{\"Code\":2"}) {
    AskForRank();
    Reply(body);
    EXPECT_EQ(failures, sent++) << body;
  }
  // Here the body is good, but a status of 302 or an error of the transfer still keeps it from
  // being a reply.
  AskForRank();
  Reply(R"({"Code":200})", 302);
  AskForRank();
  Http().Reply({.status = 200, .body = R"({"Code":200})", .error = "Decompression failed"});
  Step();
  EXPECT_THAT(replies, IsEmpty());
}

TEST_F(OnlineClient, OnlyANewerVersionClosesTheGame) {
  AskForRank();
  Reply(R"({"Code":200,"Version":411})");
  // As long a wait as after 412 below, so a quit that merely comes late would be noticed here too.
  Advance(6);
  EXPECT_FALSE(HasQuit());

  AskForRank();
  Reply(R"({"Code":200,"Version":412})");
  Advance(6);
  EXPECT_TRUE(HasQuit());
}

TEST_F(OnlineClient, AReplyToAStoppedRequestReachesNobody) {
  Game()
      .StartRoutine(NetworkHelper::GetDownParam([](const WebResultWrapper&) { ADD_FAILURE(); },
                                                [] { ADD_FAILURE(); }))
      .Stop();
  // The routine is stopped before this step, and the answer comes later still; either callback
  // would fail the test.
  Step();
  Reply(R"({"Code":200})");
}

TEST_F(OnlineClient, TheQuietUploadNotesWhetherItArrived) {
  Game().SaveNetData();
  EXPECT_THAT(Http().Requests.at(0).headers,
              ElementsAre(Key("account"), Key("deviceId"), Key("fileId"), Key("level"),
                          Key("version"), Key("sign"), Key("md5")));
  Reply("", 500);
  EXPECT_FALSE(Game().Net);

  Game().SaveNetData();
  Reply(R"({"Code":200})");
  EXPECT_TRUE(Game().Net);
  EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(OnlineClient, ARecordNeedsAnAccountAndShowsTheServersRefusal) {
  Game().SaveRecord("babel", "7");
  EXPECT_THAT(Http().Requests, IsEmpty());

  Player().Account = "qingyun";
  Game().SaveRecord("babel", "7");
  // The refusal is in the body's code, while the HTTP status is 200.
  Reply(R"({"Code":403,"Msg":"纪录无效"})");
  EXPECT_EQ(LastToast(), "纪录无效");
}

TEST_F(OnlineClient, TheProfileSumsLevelsAndTicketsAsTexts) {
  User& user = Player();
  user.MagicEquipStrength = {{1, {4}}, {2, {5}}};
  user.MagicCopyTikerCount.Data = 12;
  user.TalentExp.Data = 29'999;
  user.First_Create_Time = 86'400;
  const auto profile = NetworkHelper::BuildUpdateParam(user);
  // The strengths 4 and 5 add up to 9, and 29,999 talent experience still reads as 2. Second
  // 86,400 falls on the second day of 1970, and the brace after it shows that this entry closes
  // the object.
  for (const char* entry : {R"("strong":"9")", R"("copyTicket":"12")", R"("talent":"2")",
                            R"("accountTime":"1970-01-02"})"}) {
    EXPECT_THAT(profile, HasSubstr(entry));
  }
}

TEST(NetworkAddresses, AnEndPointIsANumericAddressAndAPort) {
  using NetworkHelper::IPEndPoint;
  using NetworkHelper::ToIPEndPoint;
  EXPECT_EQ(ToIPEndPoint("10.0.0.7:8080"), (IPEndPoint{"10.0.0.7", 8080}));
  EXPECT_EQ(ToIPEndPoint("[::1]:443"), (IPEndPoint{"::1", 443}));
  // Port 65536 is one above the largest, and a host name is refused because it is not a numeric
  // address.
  for (const char* text : {"", "10.0.0.7", "10.0.0.7:", "10.0.0.7:65536", "example.org:80"}) {
    EXPECT_THROW(ToIPEndPoint(text), std::invalid_argument) << text;
  }
  EXPECT_THAT(NetworkHelper::GetAddressIPs(), testing::Not(testing::Contains("127.0.0.1")));
}

}  // namespace
}  // namespace idle
