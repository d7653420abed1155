#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "ui/Windows.h"

namespace idle {
namespace {

const Tour loading("loading", Tour::Nobody, [](Gallery& game) {
  game.BeginStart({.windows = AllWindows(), .loadTables = [] {}, .reportCrashes = false});
  game.AdvanceUntil([] { return Gallery::Exists("Loading") && Gallery::IsShown("Loading"); }, 1);
  game.Step();
  game.Shoot("progress");

  // A file server that has lent the save out, and is slow to give it up.
  game.Files().Held = [](const std::string& path) { return path.ends_with("/user/data.json"); };
  game.BeginStart({.windows = AllWindows(), .loadTables = [] {}, .reportCrashes = false});
  game.Advance(3);
  game.Shoot("waiting");
  game.Files().Held = nullptr;

  game.BeginStart({.windows = AllWindows(),
                   .loadTables = [] { throw std::runtime_error("not config ItemConfigCategory"); },
                   .reportCrashes = false});
  game.Advance(1);
  game.Logged().Errors.clear();
  game.Shoot("failure");

  // A folder copied from another computer, deep in the player's own folders.
  const std::string lock =
      "/home/qingyun/文档/游戏存档/二〇二六年十二月三十日从楼上书房那台电脑整个拷过来的存档文件夹/"
      "idle-tower/lock";
  game.BeginStart({.windows = AllWindows(),
                   .reportCrashes = false,
                   .refusal = FolderRefusal{.cause = FolderRefusal::Cause::LockOfAnotherComputer,
                                            .path = lock,
                                            .host = "study-pc-of-qingyun-upstairs.home.arpa"}});
  game.Advance(1);
  game.Logged().Errors.clear();
  game.Shoot("refusal");
});

const Tour frame("frame", Tour::New, [](Gallery& game) {
  Game().ShowSecondaryConfirmationDialog("2S后自动挑战", true, {}, {});
  Toast("强化成功", ToastTypeEnum::Success);
  // A toast that follows closely must not cover the one before.
  game.Advance(0.25);
  Toast("一键强化成功", ToastTypeEnum::Success);
  game.Advance(0.1);
  game.Shoot("confirmation-and-toast");
});

}  // namespace
}  // namespace idle
