#include "game/startup/Refusals.h"

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Services.h"
#include "engine/system/FolderRefusal.h"

namespace idle::Refusals {
namespace {

// What the system said, and what the player can do about it.
struct Trouble {
  std::string_view reason;
  std::string_view remedy;
};

Trouble TroubleOf(std::error_code code) {
  if (!code) return {"", "请检查后重新启动"};
  if (code == NotARegularFile()) return {"此处不是普通文件", "请移走它后重新启动"};
  switch (code.default_error_condition().value()) {
    case ENOSPC:
    case EDQUOT:
      return {"磁盘已满", "请腾出磁盘空间后重新启动"};
    case EACCES:
    case EPERM:
      return {"没有权限", "请让游戏有权读写它后重新启动"};
    case EROFS:
      return {"磁盘只读", "请让磁盘可写或另选存档文件夹后重新启动"};
    case EISDIR:
      return {"此处是文件夹", "请移走该文件夹后重新启动"};
    case ENOTDIR:
    case EEXIST:
      return {"路径上有同名文件", "请移走该文件或另选存档文件夹后重新启动"};
    case ENOENT:
      return {"它指向的位置不存在", "请接上存档所在的磁盘或找回它后重新启动"};
    case ELOOP:
      return {"链接绕成了环", "请移走该链接后重新启动"};
    case EWOULDBLOCK:
      return {"被其他程序占用", "请关闭占用它的程序后重新启动"};
    default:
      return {"读写出错", "请检查磁盘后重新启动"};
  }
}

std::string Because(const Trouble& trouble) {
  return trouble.reason.empty() ? "" : fmt::format("（{}）", trouble.reason);
}

// "<what> cannot be <done> (why): <path>", and on its own line what to do.
std::string Refused(std::string_view what, const std::string& path, std::error_code code) {
  const Trouble trouble = TroubleOf(code);
  return fmt::format("{}{}：{}\n{}", what, Because(trouble), path, trouble.remedy);
}

// Reinstalling would delete the save on a phone, along with the app.
constexpr std::string_view kAnyFailure =
    "游戏无法启动：请重新启动；若仍无法启动，请更新游戏，但不要卸载，以免删除存档";

// The path and the reason of a failure that the disk refused, as the engine's files and the
// standard library's throw them.
struct FileFault {
  std::string path;
  std::error_code code;
};

std::optional<FileFault> FileFaultOf(const std::exception& failure) {
  if (const auto* file = dynamic_cast<const FileError*>(&failure)) {
    return FileFault{file->Path(), file->code()};
  }
  if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&failure)) {
    return FileFault{file->path1().string(), file->code()};
  }
  return std::nullopt;
}

}  // namespace

std::string Of(const FolderRefusal& refusal) {
  switch (refusal.cause) {
    case FolderRefusal::Cause::Unwritable:
      return Refused("存档文件夹无法写入", refusal.path, refusal.reason);
    case FolderRefusal::Cause::StuckLock:
      return fmt::format("存档文件夹的锁文件无法读取或删除{}：请删除 {} 后重新启动",
                         Because(TroubleOf(refusal.reason)), refusal.path);
    case FolderRefusal::Cause::HeldHere:
      return fmt::format(
          "游戏已在这个存档文件夹上运行：{}\n请使用已打开的游戏窗口，或关闭它后重新启动",
          refusal.path);
    case FolderRefusal::Cause::LockOfAnotherComputer:
      return fmt::format("存档正在另一台电脑（{}）上使用：若那里没有运行游戏，请删除 {} 后重新启动",
                         refusal.host, refusal.path);
  }
  return std::string(kAnyFailure);
}

std::string OfTables(const std::exception& failure) {
  if (const auto fault = FileFaultOf(failure)) {
    return fmt::format("游戏数据无法读取{}：{}\n请重新安装游戏", Because(TroubleOf(fault->code)),
                       fault->path);
  }
  return "游戏数据已损坏：请重新安装游戏";
}

std::string Of(const std::exception& failure) {
  if (const auto* store = dynamic_cast<const UnreadableStore*>(&failure)) {
    return Refused("存档文件无法读取", store->Path(), store->Reason());
  }
  if (const auto fault = FileFaultOf(failure))
    return Refused("文件无法读写", fault->path, fault->code);
  return std::string(kAnyFailure);
}

std::string WhileHeld(const std::string& path) {
  const Trouble trouble = TroubleOf({EWOULDBLOCK, std::generic_category()});
  return fmt::format("存档文件{}：{}\n正在等待它放开该文件…", trouble.reason, path);
}

// The remedies are for a start: in play, the cause alone says what to mend.
std::string OfFailedSave(std::error_code reason) {
  return fmt::format("存档失败{}", Because(TroubleOf(reason)));
}

}  // namespace idle::Refusals
