/*
 * Runs small node trees frame by frame and compares what happened, often kept as strings in order,
 * with what should have. The tests build nodes under Root(), move time on with Step and Advance,
 * and play the user through calls such as Tap, Slide and Choose. The earlier ones cover the life
 * of components, nodes and routines, the later ones which widget accepts a tap. A widget that has
 * just come or moved refuses taps, so a tap meant to count comes after Node::kSettleSeconds.
 */
#include "engine/Stacking.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using Trail = std::vector<std::string>;

// Writes each of its lifecycle calls to a trail shared by several probes, so that one list shows
// their order across nodes. It holds the trail by reference, which must outlive the calls.
class Probe : public Component {
 public:
  Probe(Node* parent, std::string name, Trail& trail)
      : Component(parent, std::move(name)), trail_(trail) {}

  // Starts as a function that does nothing, because Update calls it unchecked and an empty
  // std::function would throw.
  std::function<void()> EachFrame = [] {};

 private:
  void Awake() override { trail_.push_back(GetName() + " awake"); }
  void OnEnable() override { trail_.push_back(GetName() + " on"); }
  void Start() override { trail_.push_back(GetName() + " start"); }
  void OnDisable() override { trail_.push_back(GetName() + " off"); }
  void Update() override { EachFrame(); }

  Trail& trail_;
};

class Scene : public EngineTest {
 protected:
  Trail trail;
};

// A window with one button, as the stage draws it over the whole canvas.
class Sheet : public Component {
 public:
  Sheet(Node* parent, std::string name, Trail& taps) : Component(parent, std::move(name)) {
    View = "sheet";
    // The capture refers to the caller's trail rather than to the parameter, so it still holds
    // after the constructor has returned.
    Ok.OnClick.Add([this, &taps] { taps.push_back(GetName()); });
  }

  Button Ok{this, "Ok"};
  Dropdown Choice{this, "Choice"};
};

TEST_F(Scene, AComponentIsSetUpOnceAndToldOfEveryShowing) {
  Node& page = Root().Add<Node>("page");
  page.SetActive(false);
  page.Add<Probe>("panel", trail).Add<Probe>("row", trail);
  EXPECT_THAT(trail, ElementsAre());

  page.SetActive(true);
  // The exchange empties the trail, so the check after the second showing would catch a repeated
  // awake or start.
  EXPECT_THAT(std::exchange(trail, {}), ElementsAre("panel awake", "panel on", "row awake",
                                                    "row on", "panel start", "row start"));
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_THAT(trail, ElementsAre("panel off", "row off", "panel on", "row on"));
}

TEST_F(Scene, AFailedUpdateIsLoggedAndTheFrameGoesOn) {
  int updates = 0;
  auto& broken = Root().Add<Probe>("broken", trail);
  broken.EachFrame = [] { throw std::runtime_error("no such row"); };
  auto& sound = Root().Add<Probe>("sound", trail);
  sound.EachFrame = [&] { ++updates; };
  Step();
  // The text is the node's name followed by the exception's own message.
  ExpectError("broken: no such row");

  // The sound probe has counted one update by now. The step while it is hidden adds none and the
  // last step adds one, which makes 2.
  broken.Destroy();
  sound.SetActive(false);
  Step();
  sound.SetActive(true);
  Step();
  EXPECT_EQ(updates, 2);
}

TEST_F(Scene, ADestroyedNodeLeavesTheTreeAtOnceAndIsFreedWithTheFrame) {
  // The Ref is still usable between Destroy and the end of the frame; after the step, going
  // through it throws instead of reaching freed memory.
  const Ref<Node> node = &Root().Add<Node>("doomed");
  node->Destroy();
  EXPECT_EQ(Root().Find("doomed"), nullptr);
  EXPECT_FALSE(node->IsShown());
  Step();
  EXPECT_THROW(node->IsShown(), std::logic_error);
}

// Takes the handle by reference because StartRoutine returns it only once the routine exists. The
// wait comes first so that the caller has assigned it before Stop is called.
Routine StopItself(RoutineHandle& self, Trail& trail) {
  co_await WaitSeconds(1);
  self.Stop();
  trail.push_back("ran on");
  co_await NextFrame();
  trail.push_back("resumed");
}

TEST_F(Scene, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  RoutineHandle handle;
  handle = Root().StartRoutine(StopItself(handle, trail));
  // 29 frames of 1/30 s come to about 0.97 s, just short of the wait; the thirtieth completes the
  // second.
  for (int frame = 0; frame < 29; ++frame) Step(1.0 / 30);
  EXPECT_THAT(trail, ElementsAre());
  Step(1.0 / 30);
  EXPECT_THAT(trail, ElementsAre("ran on"));
  Advance(1);
  EXPECT_THAT(trail, ElementsAre("ran on"));
}

Routine MoveThenFail(Ref<Node> node) {
  co_await MoveTo(node, {10, 20}, 1);
  // Reached only when the first move has ended, so the error it raises also shows that the two ran
  // in turn.
  co_await MoveTo(nullptr, {}, 1);
}

TEST_F(Scene, AwaitedRoutinesRunInTurnAndEndWithAFailureOrTheirOwner) {
  Node& moved = Root().Add<Node>("moved");
  Node& owner = Root().Add<Node>("owner");
  const auto failing = moved.StartRoutine(MoveThenFail(&moved));
  // The owner runs the tween although it changes another node, so destroying the owner must stop
  // it while its target lives on.
  const auto orphaned = owner.StartRoutine(
      Tween(&moved, 1, Ease::Linear, [](Node& node, double t) { node.SetAlpha(1 - t); }));
  Advance(0.5);
  owner.Destroy();
  // Brings the total to 1.5 s, enough for the one-second move to finish and the next to fail. Had
  // the tween gone on as well, alpha would have reached 0.
  Advance(1);

  EXPECT_EQ(moved.GetPlacement().position, (Vector2{10, 20}));
  EXPECT_GT(moved.GetPlacement().alpha, 0);
  EXPECT_FALSE(failing.IsRunning() || orphaned.IsRunning());
  ExpectError("is gone");
}

TEST_F(Scene, TabsSayOffBeforeOnAndOnlyOnChange) {
  auto& tabs = Root().Add<Tabs>("tabs", Trail{"a", "b"});
  Advance(Node::kSettleSeconds);
  for (Toggle* tab : tabs.All()) {
    tab->OnValueChanged.Add(
        [this, tab](bool on) { trail.push_back(tab->GetText() + (on ? " on" : " off")); });
  }
  tabs[1].Tap();
  // The tab is already on, so neither this tap nor the Select after it reports anything. The last
  // tap falls on hidden tabs and is dropped.
  tabs[1].Tap();
  tabs.Select(1);
  tabs.SetActive(false);
  tabs[0].Tap();
  EXPECT_THAT(trail, ElementsAre("a off", "b on"));
}

TEST_F(Scene, WhatComesOrMovesUnderTheFingerTakesNoTapForAMoment) {
  Trail taps;
  auto& list = Root().Add<Rows<Button>>("list");
  for (int row = 0; row < 3; ++row) {
    list.Add().OnClick.Add([&taps, row] { taps.push_back(std::to_string(row)); });
  }
  list[0].Tap();
  Advance(Node::kSettleSeconds);
  list[0].Tap();

  // The rows after it move up into its place; the one before stays where it was.
  list[1].SetActive(false);
  list[2].Tap();
  list[0].Tap();
  // A look that is too short, and then one long enough.
  Advance(Node::kSettleSeconds - FrameSeconds);
  list[2].Tap();
  // Waits the full time again rather than the one missing frame, since a refused tap also prolongs
  // the burst it belongs to.
  Advance(Node::kSettleSeconds);
  list[2].Tap();

  // A list that the player saw go and come again has all its rows come anew.
  list.SetActive(false);
  // The frame in between is what makes the rows count as new; hidden and shown within one frame,
  // they would not.
  Step();
  list.SetActive(true);
  list[0].Tap();
  Advance(Node::kSettleSeconds);
  list[0].Tap();
  EXPECT_THAT(taps, ElementsAre("0", "0", "2", "0"));
}

TEST_F(Scene, WhatAHandlerHidesAndShowsAgainBeforeTheNextFrameHasNotMoved) {
  int taps = 0;
  auto& button = Root().Add<Button>("button");
  auto& list = Root().Add<Rows<Button>>("list");
  list.Add();
  auto& row = list.Add();
  button.OnClick.Add([&] {
    ++taps;
    button.SetActive(false);
    button.SetActive(true);
    // Hiding the first row would move the second up, and showing it moves it back before the
    // frame, so both widgets take all 5 taps, 10 together.
    list[0].SetActive(false);
    list[0].SetActive(true);
  });
  row.OnClick.Add([&] { ++taps; });
  Advance(Node::kSettleSeconds);
  for (int tap = 0; tap < 5; ++tap) {
    button.Tap();
    row.Tap();
    Advance(0.15);
  }
  EXPECT_EQ(taps, 10);
}

TEST_F(Scene, WhatCameDuringABurstOfTapsTakesNoneOfItHoweverLong) {
  Trail taps;
  auto& opener = Root().Add<Button>("opener");
  auto& opened = Root().AddInactive<Button>("opened");
  opener.OnClick.Add([&] {
    taps.push_back("opener");
    opened.SetActive(true);
  });
  opened.OnClick.Add([&] { taps.push_back("opened"); });
  Advance(Node::kSettleSeconds);
  opener.Tap();
  // Twenty taps 0.1 s apart last two seconds, yet each is refused, because the wait starts over
  // with every tap.
  for (int tap = 0; tap < 20; ++tap) {
    Advance(0.1);
    opened.Tap();
  }
  // What was on show before the burst began takes every tap of it.
  opener.Tap();
  EXPECT_THAT(std::exchange(taps, {}), ElementsAre("opener", "opener"));

  Advance(Node::kSettleSeconds);
  opened.Tap();
  EXPECT_THAT(taps, ElementsAre("opened"));
}

TEST_F(Scene, EveryKindOfTapWaitsForWhatHasJustCome) {
  Trail taps;
  auto& choice = Root().Add<Dropdown>("choice");
  choice.SetOptions({"a", "b"});
  choice.OnValueChanged.Add([&](int) { taps.push_back("choose"); });
  auto& slider = Root().Add<Slider>("slider");
  slider.OnValueChanged.Add([&](double) { taps.push_back("slide"); });
  auto& area = Root().Add<PointerArea>("area");
  area.OnDown.Add([&](Vector2) { taps.push_back("press"); });
  const auto tapAll = [&](double value) {
    slider.Slide(value);
    area.Press({});
    choice.Open();
  };
  tapAll(0.5);
  EXPECT_THAT(taps, ElementsAre());
  EXPECT_FALSE(choice.IsOpen());

  Advance(Node::kSettleSeconds);
  tapAll(0.5);
  EXPECT_TRUE(choice.IsOpen());
  // The list that has just opened takes no choice yet.
  choice.Choose(1);
  Advance(Node::kSettleSeconds);
  choice.Choose(1);
  EXPECT_THAT(taps, ElementsAre("slide", "press", "choose"));
  EXPECT_FALSE(choice.IsOpen());
}

// The player taps what they see on top, however late what lies under it came on show.
TEST_F(Scene, OnlyTheWindowDrawnOnTopTakesATap) {
  Trail taps;
  auto& bottom = Root().Add<Node>("Bottom");
  auto& center = Root().Add<Node>("Center");
  auto& top = Root().Add<Node>("Top");
  top.SetTopLayer(true);
  auto& page = bottom.Add<Sheet>("page", taps);
  auto& screen = center.Add<Sheet>("screen", taps);
  screen.SetActive(false);
  screen.SetCovering(true);
  const auto dialog = [&](Node& layer, std::string name) -> Sheet& {
    auto& made = layer.Add<Sheet>(std::move(name), taps);
    made.SetActive(false);
    made.SetOpensOnTop(true);
    made.SetCovering(true);
    return made;
  };
  Sheet& settings = dialog(center, "settings");
  Sheet& bag = dialog(center, "bag");
  // Is not covering, unlike the dialogs, so the bag beneath it still takes taps and both names
  // appear.
  auto& tip = bag.Add<Sheet>("tip", taps);
  Sheet& drop = dialog(top, "drop");
  Sheet& question = dialog(top, "question");
  // Taps every window on show, from one list, and returns the names of those that accepted.
  const auto tapEach = [&] {
    Advance(Node::kSettleSeconds);
    for (Sheet* sheet : {&page, &screen, &settings, &bag, &tip, &drop, &question}) {
      if (sheet->IsShown()) sheet->Ok.Tap();
    }
    return std::exchange(taps, {});
  };

  screen.SetActive(true);
  EXPECT_THAT(tapEach(), ElementsAre("screen"));
  // Dialogs lie in the order they opened, over the screen even as it comes on show again.
  bag.SetActive(true);
  settings.SetActive(true);
  screen.SetActive(false);
  Step();
  screen.SetActive(true);
  EXPECT_THAT(tapEach(), ElementsAre("settings"));
  // A window inside a dialog lies with that dialog: over it and what lies under it, and under what
  // lies over it.
  settings.SetActive(false);
  EXPECT_THAT(tapEach(), ElementsAre("bag", "tip"));
  settings.SetActive(true);
  EXPECT_THAT(tapEach(), ElementsAre("settings"));
  bag.SetActive(false);
  Step();
  bag.SetActive(true);
  EXPECT_THAT(tapEach(), ElementsAre("bag", "tip"));
  // The top layer keeps the order of its windows, whichever came first.
  question.SetActive(true);
  Advance(1);
  drop.SetActive(true);
  EXPECT_THAT(tapEach(), ElementsAre("question"));
  // Listed from the bottom up: the bag stands after settings because it was reopened last.
  EXPECT_THAT(StackPlace::WindowsOnShow(Root()),
              ElementsAre(&page, &screen, &settings, &bag, &tip, &drop, &question));

  // An open list lies over every window, those of the top layer too.
  question.SetActive(false);
  drop.SetActive(false);
  bag.SetActive(false);
  settings.Choice.SetOptions({"a", "b"});
  Advance(Node::kSettleSeconds);
  settings.Choice.Open();
  // Comes on show after the list was opened, and still the choice below reaches the list. Once
  // that has closed it, this window is on top.
  drop.SetActive(true);
  Advance(Node::kSettleSeconds);
  settings.Choice.Choose(1);
  EXPECT_EQ(settings.Choice.GetValue(), 1);
  EXPECT_THAT(tapEach(), ElementsAre("drop"));
}

}  // namespace
}  // namespace idle
