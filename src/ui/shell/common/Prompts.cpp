/*
 * Wraps the failure toast and the confirmation dialog for the screens, and reads whole numbers out
 * of input fields.
 */
#include "ui/shell/common/Prompts.h"

#include <charconv>

#include "core/text/Utf8.h"
#include "engine/Widgets.h"
#include "game/GameProcessor.h"

namespace idle {

void Refuse(std::string reason) { Toast(std::move(reason), ToastTypeEnum::Failure); }

void AskToConfirm(const std::string& question, std::function<void()> action) {
  Game().ShowSecondaryConfirmationDialog(question, true, std::move(action), {});
}

int NumberIn(const InputField& input) {
  std::string text = Utf8::Trim(input.GetText());
  // from_chars takes a minus but no plus, so one leading plus is dropped: "+5" gives 5. "+-5"
  // keeps its plus and therefore reads as 0.
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
  int number = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, number);
  // "12a" stops short of the end and an overflow sets `ec`, so both give 0.
  return read.ec == std::errc{} && read.ptr == end ? number : 0;
}

}  // namespace idle
