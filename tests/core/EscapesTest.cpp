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

}  // namespace
}  // namespace idle
