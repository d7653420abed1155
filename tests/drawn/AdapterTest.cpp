/*
 * Checks the layer between the game's nodes and the Qt window: text markup, the row model behind a
 * list, the lifetime of a window's view, and the faults reported when a screen and its view
 * disagree.
 */
#include "drawn/DrawnTest.h"
#include "engine/Widgets.h"
#include "platform/Markup.h"
#include "platform/NodeProxy.h"
#include "ui/shell/Loading.h"

namespace idle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The game puts alpha last and Qt puts it first, so #11223344 becomes #44112233. Open tags are
// closed at the end, the dark red E60000 comes out lighter, and a tag that is unmatched or names
// no colour is shown as text.
TEST(Markup, ConvertsColourTagsAndEscapesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#76B0FF>a<color=white>b</color></color>",
       R"(<font color="#ff76b0ff">a<font color="#ffffffff">b</font></font>)"},
      {"<color=#11223344>open", R"(<font color="#44112233">open</font>)"},
      {"<color=#E60000>lifted", R"(<font color="#ffff5a52">lifted</font>)"},
      {"<img src=x>&\n", "&lt;img src=x&gt;&amp;<br>"},
      {"</color><color=nothing>", "&lt;/color&gt;&lt;color=nothing&gt;"},
  };
  for (const auto& [text, styled] : cases) EXPECT_EQ(ToStyledText(text).toStdString(), styled);
}

using Adapter = DrawnTest;

TEST_F(Adapter, AListFollowsItsActiveRowsAndKeepsThoseThatStay) {
  auto& rows = Root().Add<Rows<Text>>("rows");
  rows.Resize(5);
  ProxyPool pool;
  auto* model = pool.For(rows)->property("rows").value<RowsModel*>();
  // A persistent index survives inserted and removed rows but not a model reset, so it proves that
  // the row was kept.
  const QPersistentModelIndex staying = model->index(3);

  rows[0].SetActive(false);
  rows[2].SetActive(false);
  // Rows 1, 3 and 4 remain, and the watched row moves from 3 to 1. The second publish drops 4,
  // brings back 2 and appends the new row, which puts the watched one at 2.
  pool.Publish();
  rows[2].SetActive(true);
  rows.Resize(4);
  rows.Add().SetName("new");
  pool.Publish();

  std::vector<std::string> names;
  for (int i = 0; i < model->Count(); ++i) {
    names.push_back(model->data(model->index(i), 0).value<NodeProxy*>()->GetNode()->GetName());
  }
  EXPECT_THAT(names, ElementsAre("1", "2", "3", "new"));
  EXPECT_EQ(staying.row(), 2);
}

TEST_F(Adapter, TheViewClosedLastIsKeptAndAnEarlierOneIsMadeAgain) {
  std::vector<Loading*> windows;
  for (int i = 0; i < 12; ++i) {
    Loading& window = *windows.emplace_back(&Root().Add<Loading>(std::to_string(i)));
    window.View = "shell/Loading";
    // The view must be drawn before its window closes, or there would be nothing to keep.
    stage.DrawFrame();
    window.SetActive(false);
  }
  // One more frame after the last close, so that the views are judged with every window closed.
  stage.DrawFrame();
  const auto hasView = [](const Node* window) { return NodeProxy::Of(*window)->IsDrawn(); };
  EXPECT_TRUE(hasView(windows.back()));
  EXPECT_FALSE(hasView(windows.front()));

  windows.front()->SetActive(true);
  stage.DrawFrame();
  EXPECT_TRUE(hasView(windows.front()));
}

// Both directions are reported: a widget that the view expects and the screen lacks, and a node of
// the screen that the view does not draw.
TEST_F(Adapter, AMismatchBetweenAScreenAndItsViewIsAFault) {
  Node& screen = Root().Add<Node>("Mismatched");
  screen.View = "shell/Loading";
  screen.Add<Button>("Btn_Forgotten");
  stage.Draw();
  const auto faults = stage.TakeFaults();
  EXPECT_THAT(faults, Contains(HasSubstr("Mismatched has no widget Progress")));
  EXPECT_THAT(faults, Contains(HasSubstr("no view draws Mismatched/Btn_Forgotten")));
  screen.Destroy();
}

}  // namespace
}  // namespace idle
