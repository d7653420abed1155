/*
 * Turns qualities, message types and yes-or-no states into colour digits. Quality colours come
 * from a table and message colours from a switch, and both fall back to the same white for a
 * number they do not know.
 */
#include "core/text/QualityConfigHelper.h"

#include <array>

namespace idle::QualityConfigHelper {
namespace {

constexpr auto kWhite = "FFFFFF";
constexpr std::array kQualityColors{"CCCCCC", "CBFFC2", "76B0FF", "EE66EE", "FF6600",
                                    "E60000", "FFD700", "A67C40", "FF80C0"};

}  // namespace

// Quality 3 reads index 2, "76B0FF"; 0 and 10 fail the range test before the table is indexed.
std::string GetQualityColor(int quality) {
  return quality >= 1 && quality <= std::ssize(kQualityColors) ? kQualityColors[quality - 1]
                                                               : kWhite;
}

std::string GetMsgColor(MsgType type) {
  switch (type) {
    case MsgType::Damage:
      return "FF0000";
    case MsgType::Restore:
      return "00A86B";
    case MsgType::Crit:
      return "FFD700";
    case MsgType::Effect:
      return "E3EA6F";
    case MsgType::SP:
      return "76B0FF";
    case MsgType::Ring:
      return "3232AA";
    default:
      // A number without a case of its own, cast by the int overload, ends here too.
      return kWhite;
  }
}

std::string GetMsgColor(int type) { return GetMsgColor(MsgType{type}); }
std::string GetEquipTagColor(bool kept) { return kept ? "FF0000" : kWhite; }
std::string GetTaskColor(bool done) { return done ? "00FF00" : kWhite; }
std::string GetEquipGroupColor(bool met) { return met ? "FEFE00" : "CCCCCC"; }

}  // namespace idle::QualityConfigHelper
