#include <thread>

#include "engine/HostActivity.h"
#include "game/host/RewardedAd.h"
#include "game/host/jsb.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class TestActivity : public IHostActivity {
 public:
  HostValue Call(const std::string& method, const HostValues& args) override {
    // Thrown before the call is recorded, so a broken call leaves no trace in the list.
    if (broken) throw std::runtime_error("no such method");
    calls.emplace_back(method, args);
    return result;
  }
  HostValue CallStatic(const std::string& className, const std::string& method,
                       const HostValues& args) override {
    // Joined with '#', so that one list, one result and one failure switch serve both kinds of
    // call.
    return Call(className + "#" + method, args);
  }
  void SetCallBack(std::function<void(std::string)> receiver) override { send = receiver; }
  void ShowDialog(NativeDialog shown) override { dialog = std::move(shown); }

  std::vector<std::pair<std::string, HostValues>> calls;
  std::int64_t result = 0;
  bool broken = false;
  std::function<void(std::string)> send;
  NativeDialog dialog;
};

class AndroidHost : public GameTest {
 protected:
  AndroidHost() : GameTest(NotStarted{}) {
    // Set before the start, hence the base built with NotStarted.
    Host().Android = &activity;
    StartWithoutWindows();
    Game().ShowVideoAd("看视频", "gold", [this](int state) { results.push_back(state); });
  }
  // The game must end here: the activity and the results that it refers to are destroyed before
  // the base class is.
  ~AndroidHost() override { Kill(); }

  void Confirm() {
    std::thread(activity.dialog.onConfirm).join();
    Step();
  }
  void Answer(std::string text) {
    // With the thread joined, a callback run directly on it would already have grown the results;
    // the step then lets the game handle the text.
    const auto heard = results.size();
    std::thread(activity.send, std::move(text)).join();
    EXPECT_EQ(results.size(), heard) << "the game ran on the host's thread";
    Step();
  }

  TestActivity activity;
  std::vector<int> results;
};

TEST_F(AndroidHost, AWatchedVideoReportsOnlyItsRewardOrFailure) {
  EXPECT_EQ(activity.dialog.title, "友情支持");
  Confirm();
  EXPECT_THAT(activity.calls, ElementsAre(Pair("showAD", HostValues{"adStateCallBack_gold"})));

  // Of these states 8 and 7 alone reach the caller. The blanks, the quoted parentheses and the
  // bare null must not upset the parsing.
  for (const char* state : {"1", "4", "8", "2", "7"}) {
    Answer(std::string("adStateCallBack_gold( ") + state + R"(, 2, "c1", "(new) name", null );)");
  }
  EXPECT_THAT(results, ElementsAre(8, 7));
}

TEST_F(AndroidHost, DecliningAndARefusedRequestEndTheOffer) {
  activity.dialog.onCancel();
  Step();
  EXPECT_THAT(activity.calls, IsEmpty());

  // A result other than 0 refuses the request: the caller gets 7 at once, and the reward 8 sent
  // afterwards finds no one waiting.
  activity.result = 1;
  Confirm();
  Answer(R"(adStateCallBack_gold(8,2,"c","n","s");)");
  EXPECT_THAT(results, ElementsAre(-1, 7));
}

TEST_F(AndroidHost, MalformedCallsAreLoggedAndIgnored) {
  Confirm();
  for (const char* rest :
       {"", "(", "(8", "(8,2);", "(8,,);", R"(("x",2,1,1,1);)", "([8],2,1,1,1);"}) {
    // Cleared so that a line logged for an earlier text cannot pass for this one.
    Logged().Lines.clear();
    Answer(std::string("adStateCallBack_gold") + rest);
    EXPECT_TRUE(Logged().Has("Ignored a call")) << rest;
  }
  Answer("somebodyElse(8,2,1,1,1);");
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(AndroidHost, AFailedCallGivesTheEmptyResult) {
  const jsb& host = jsb::reflection();
  activity.result = 5;
  // The slashes of the class name reach the activity as dots.
  EXPECT_EQ(host.callStaticMethod<std::int64_t>("org/idle/Tools", "count", {true}), 5);
  EXPECT_THAT(activity.calls, ElementsAre(Pair("org.idle.Tools#count", HostValues{true})));

  activity.broken = true;
  // The exception stays inside the bridge, and the caller gets 0 although the activity's result is
  // still 5.
  EXPECT_EQ(host.callMethod<std::int64_t>("count"), 0);
  host.callStaticMethod("Tools", "count");
  ExpectError("no such method");
}

using Desktop = PlayTest;

TEST_F(Desktop, AVideoClosesAtOnceWithoutAReward) {
  int result = 0;
  Game().ShowVideoAd("看视频", "gold", [&](int state) { result = state; });
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  EXPECT_EQ(AdStateEnum{result}, AdStateEnum::Close);
}

}  // namespace
}  // namespace idle
