#include <gmock/gmock.h>

#include "core/text/Escapes.h"

namespace idle {
namespace {

TEST(EscapedText, KeepsToOneLineAndShowsEachByteThatWouldHide) {
  for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
           {"青云 lv.7 🗡", "青云 lv.7 🗡"},
           {"\xc2\xa0|\xc2\xa9", "\xc2\xa0|\xc2\xa9"},
           {"a\nb\r\tc", R"(a\nb\r\tc)"},
           {R"(C:\save)", R"(C:\\save)"},
           {"\x1b[2J\x7f", R"(\x1b[2J\x7f)"},
           {std::string("\0x", 2), R"(\x00x)"},
           {"\xc2\x85|\xc2\x9b", R"(\xc2\x85|\xc2\x9b)"},
           {"\xe5\xad", R"(\xe5\xad)"},
           {"\xc0\xaf|\xf5\x80\x80\x80|\xff", R"(\xc0\xaf|\xf5\x80\x80\x80|\xff)"},
       }) {
    EXPECT_EQ(Escapes::OnOneLine(text), shown) << shown;
  }
}

// A sequence that decodes to nothing, or to a character that turns the line around or ends it for a
// reader that keeps to Unicode, is shown byte by byte; its well-formed neighbours show as
// themselves.
TEST(EscapedText, ShowsBrokenSequencesAndMarksThatTurnTheLineByteByByte) {
  for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
           {"\xe0\x80\x8a|\xf0\x80\x80\x80", R"(\xe0\x80\x8a|\xf0\x80\x80\x80)"},
           {"\xed\xa0\x80|\xed\xbf\xbf", R"(\xed\xa0\x80|\xed\xbf\xbf)"},
           {"\xf4\x90\x80\x80|\xf7\xbf\xbf\xbf", R"(\xf4\x90\x80\x80|\xf7\xbf\xbf\xbf)"},
           {"\xe5\xad\xa6\x80", R"(\xe5\xad\xa6\x80)"},
           {"a\u2028b\u2029c", R"(a\xe2\x80\xa8b\xe2\x80\xa9c)"},
           {"\u202a\u202b\u202c\u202d\u202e",
            R"(\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae)"},
           {"\u2066\u2067\u2068\u2069", R"(\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9)"},
           {"\u200e\u200f\u061c", R"(\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c)"},
           {"\u2027\u202f\u2065\u206a", "\u2027\u202f\u2065\u206a"},
           {"\ud7ff\ue000\U00010000\U0010ffff", "\ud7ff\ue000\U00010000\U0010ffff"},
           {"\U0001f468\u200d\U0001f469", "\U0001f468\u200d\U0001f469"},
       }) {
    EXPECT_EQ(Escapes::OnOneLine(text), shown) << shown;
  }
}

}  // namespace
}  // namespace idle
