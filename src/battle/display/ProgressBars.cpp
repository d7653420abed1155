/*
 * Both bars turn a current value and a total into a slider share and a caption, and differ only in
 * the caption they hand to Show.
 */
#include "battle/display/ProgressBars.h"

#include <utility>

#include "core/text/StringHelper.h"

namespace idle {

void ProgressBar::Show(double current, double total, std::string text) {
  // 50 of 200 sets 0.25.
  img_Progress.SetValue(total > 0 ? current / total : 0);
  tmp_Progress.SetText(std::move(text));
}

void HP_Progress::SetProgress(double current, double total) {
  Show(current, total,
       StringHelper::FormatNumber(current) + "/" + StringHelper::FormatNumber(total));
}

void SP_Progress::SetProgress(double current, double total) {
  Show(current, total, StringHelper::FormatNumber(current));
}

}  // namespace idle
