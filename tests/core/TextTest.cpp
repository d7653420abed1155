/*
 * Pins the exact text that the core helpers give and accept: numbers, attribute values, lists,
 * hex, UTF-8 cuts, enum names and picture paths. The tests keep no state between them, so they
 * hold in whatever order they run. Most compare a helper's result with a literal, down to its
 * spaces and its last digit. Input that cannot be read throws in some helpers and falls back to a
 * default in others, and the tests fix which of the two applies. The UTF-8 tests count characters
 * as a reader sees them, which may take many code points.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "core/PrefabHelper.h"
#include "core/enums/BattleEnums.h"
#include "core/enums/ItemEnums.h"
#include "core/text/ByteHelper.h"
#include "core/text/ColorHelper.h"
#include "core/text/StringHelper.h"
#include "core/text/Utf8.h"

namespace idle {
namespace {

using namespace StringHelper;
using testing::ElementsAre;

// Digits are cut, not rounded: 19'999 is 1.9999万 and shows 1.99万. The limit of three digits drops
// decimals only, so 12'345'678 keeps all four whole digits of 1234万, and 10'000 shows no empty
// decimals. INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negates
// it would overflow.
TEST(NumberText, ShowsThreeDigitsCutOffAndAMyriadUnit) {
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                        {9999, "9999"},
                                                        {10'000, "1万"},
                                                        {10'500, "1.05万"},
                                                        {19'999, "1.99万"},
                                                        {123'456, "12.3万"},
                                                        {1'234'567, "123万"},
                                                        {12'345'678, "1234万"},
                                                        {1'000'000'000, "10亿"},
                                                        {-1234, "-1234"},
                                                        {-12'345, "-1.23万"},
                                                        {INT64_MIN, "-922京"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(FormatNumber(value), text);
    // The cast loses nothing here: INT64_MIN is a power of two and the other values lie far below
    // 2^53, so both overloads must agree.
    EXPECT_EQ(FormatNumber(static_cast<double>(value)), text);
  }
}

// From the shortest decimal that reads back as the same double, so that no text shows more than is
// held.
TEST(NumberText, WritesADoubleFromItsShortestDecimal) {
  using Limits = std::numeric_limits<double>;
  // Below 万 a fraction is rounded, halves away from zero, and -0.4 loses its sign with its digits.
  // The double nearest to 1e24 lies just under it, so cutting its exact value would show 9999垓
  // instead of 1秭. Past 昃 (1e188) the units start again in front of it: 1.5e200 is 1.5e12 times
  // 1e188, hence 1.5兆昃.
  const std::pair<double, const char*> cases[] = {{2.5, "3"},
                                                  {-2.5, "-3"},
                                                  {-0.4, "0"},
                                                  {1e24, "1秭"},
                                                  {1999999999999999, "1999兆"},
                                                  {-1999999999999999, "-1999兆"},
                                                  {1e188, "1昃"},
                                                  {1e192, "1万昃"},
                                                  {1.5e200, "1.5兆昃"},
                                                  {Limits::infinity(), "无穷"},
                                                  {-Limits::infinity(), "-无穷"},
                                                  {Limits::quiet_NaN(), "未知"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text);
}

// Empty text counts as zero, but a unit without a number is an error. Stacked units multiply, 1e12
// by 1e188 for 兆昃, though 昃 may not follow itself.
TEST(NumberText, IsReadBack) {
  EXPECT_EQ(StringToNumber(""), 0);
  EXPECT_EQ(StringToNumber("12.5"), 12.5);
  EXPECT_EQ(StringToNumber("1.23万"), 12'300);
  EXPECT_EQ(StringToNumber("1兆昃"), 1e200);
  for (const auto* text : {"万", "12个", "inf", "1昃昃"})
    EXPECT_THROW(StringToNumber(text), std::invalid_argument) << text;
}

// Ten has a numeral of its own; 105 is spelled digit by digit, without the words for hundred or
// ten.
TEST(NumberText, ChineseNumeralsGoDigitByDigitAboveTen) {
  EXPECT_EQ(GetChinaNumber(10), "十");
  EXPECT_EQ(GetChinaNumber(105), "一零五");
  EXPECT_THROW(GetChinaNumber(-1), std::out_of_range);
}

TEST(AttributeText, NamesTheAttributeAndItsUnit) {
  // Attributes stay whole for longer than FormatNumber's values, which change to 万 at 10'000: here
  // 9'999'999 is still written out and 1e7 is the first to be shortened.
  EXPECT_EQ(FormatAttrText(1, 9'999'999), "生命值9999999");
  EXPECT_EQ(FormatAttrText(1, 1e7), "生命值1000万");
  EXPECT_EQ(FormatAttrText(8, 12.5, "+"), "暴击率+12.5%");
  EXPECT_EQ(FormatAttrValueText(8, 100.0 / 3), "33.33333333%");
  EXPECT_THROW(FormatAttrValueName(static_cast<int>(AttributeEnum::Parry)), std::out_of_range);
}

// Up to eight decimals are written out; beyond that the text counts nines, those before the point
// included. 99.9999999999 has 2 + 10 = 12. The largest double below 100 is 99.99999999999998579 or
// so, which gives 2 + 13 = 15. Exactly 100 is not counted.
TEST(AttributeText, CountsTheNinesOfANearlyCompleteResistance) {
  EXPECT_EQ(FormatAttrValueText(2011, 99.99999999), "99.99999999%");
  EXPECT_EQ(FormatAttrValueText(2011, 99.9999999999), "12个9");
  EXPECT_EQ(FormatAttrValueText(2011, std::nextafter(100.0, 0.0)), "15个9");
  EXPECT_EQ(FormatAttrValueText(2011, 100), "100%");
}

TEST(ListText, IsReadAndWritten) {
  // Empty entries, a space after a comma and a trailing comma are all skipped over, while an entry
  // with stray letters throws.
  EXPECT_THAT(ConvertSkillParams("1,,-20, 3,"), ElementsAre(1, -20, 3));
  EXPECT_THROW(ConvertSkillParams("1,2x"), std::invalid_argument);
  const std::vector list{1, 2, 3};
  EXPECT_EQ(ArrayToString(list), " [1, 2, 3]");
  EXPECT_EQ(ArrayToString(list, 0, 2), " [1, 2, ]");
  EXPECT_EQ(ListToString(list), "1,2,3,");
}

TEST(HexText, GivesBytesAndColours) {
  EXPECT_EQ(ByteHelper::ToHex(HexToBytes("0aFf"), "x2"), "0aff");
  // "X" does not pad, so the byte 0x0A gives the single digit A and the result no longer shows
  // where each byte starts; "x2" keeps two digits per byte.
  EXPECT_EQ(ByteHelper::ToHex(HexToBytes("0aFf"), "X"), "AFF");
  EXPECT_THROW(HexToBytes("abc"), std::invalid_argument);
  // The pairs are red, green, blue and alpha, each divided by 255: 0x33 is 51, and 51 / 255 = 0.2.
  EXPECT_EQ(ColorHelper::HexToColor("#FF003300"), (Color{1, 0, 0.2f, 0}));
  EXPECT_EQ(ColorHelper::GetColorByQuality(5), (Color{1, 0.4f, 0, 1}));
  EXPECT_THROW(ColorHelper::HexToColor("FFFF"), std::invalid_argument);
  EXPECT_THROW(ColorHelper::HexToColor("GG0000"), std::invalid_argument);
}

// Start and count are characters, not bytes: 赤霄 at position 1 spans six bytes. A start past the
// end gives empty text instead of throwing, and Trim also removes the ideographic space U+3000,
// but only at the ends.
TEST(Utf8Text, IsCutBetweenCharacters) {
  EXPECT_EQ(Utf8::Length("a赤霄🗡"), 4);
  EXPECT_EQ(Utf8::Substring("a赤霄🗡", 1, 2), "赤霄");
  EXPECT_EQ(Utf8::Substring("赤霄", 5), "");
  EXPECT_EQ(Utf8::Insert("寒铁护腕", 2, "\n"), "寒铁\n护腕");
  EXPECT_EQ(Utf8::Trim("\u3000 青 云\n"), "青 云");
  EXPECT_EQ(Utf8::Trim("  "), "");
}

// 한국어 as a keyboard that composes nothing sends it: one jamo per sound.
constexpr const char* kJamo = "\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165";
// Three jamo for each of the first two syllables; the third syllable has the two that are left
// out.
constexpr const char* kJamoFirstTwo = "\u1112\u1161\u11AB\u1100\u116E\u11A8";

TEST(Utf8Text, KeepsEveryCharacterAsThePlayerSeesItWhole) {
  // The count is in characters, and kept is the prefix that must remain after the cut. Several
  // counts are chosen to fall inside a character if code points were counted: नमस्ते has six, so a
  // cut after five would lose its last vowel sign.
  struct Case {
    std::string text;
    std::size_t count;
    std::string kept;
  };
  const Case cases[] = {
      {"नमस्ते", 5, "नमस्ते"},                     // vowel signs and the virama stay on their letter
      {kJamo, 2, kJamoFirstTwo},               // two syllables, not two sounds
      {"אאאשָׁ", 4, "אאאשָׁ"},                     // the shin keeps its vowel and its dot
      {"กกกกกำ", 5, "กกกกกำ"},                 // the sign of am stays on its consonant
      {"e\u0301\u0323a", 1, "e\u0301\u0323"},  // combining marks
      {"👩‍👩‍👧ab", 1, "👩‍👩‍👧"},  // emoji joined into one
      {"ab👍🏽", 3, "ab👍🏽"},                    // a cut that would fall on the skin tone
      {"🇨🇳🇯🇵", 1, "🇨🇳"},                                  // a flag is two letters, two flags four
      {"❤️a", 1, "❤️"},                           // the variation selector
      {"abe\u0301c", 3, "abe\u0301"},
      {"a🇨🇳🇯🇵", 2, "a🇨🇳"},
      {"a\r\nb", 2, "a\r\n"},      // a line break of two bytes
      {"a\xff\x80!", 2, "a\xff"},  // broken bytes stand alone
  };
  // The three calls must agree on one boundary. If the head and the tail were cut at different
  // bytes, joining them would lose or repeat part of the text.
  for (const auto& [text, count, kept] : cases) {
    EXPECT_EQ(Utf8::Substring(text, 0, count), kept) << text;
    EXPECT_EQ(Utf8::Substring(text, count), text.substr(kept.size())) << text;
    EXPECT_EQ(Utf8::Insert(text, count, "|"), kept + "|" + text.substr(kept.size())) << text;
  }
  EXPECT_EQ(Utf8::Length("👩‍👩‍👧🇨🇳e\u0301"), 3);
  EXPECT_EQ(Utf8::Length(kJamo), 3);
}

// One letter and 100 marks make 101 code points: three characters of 31 and a last one of 8, four
// in all. The limit bounds what a single character can hold.
TEST(Utf8Text, APileOfMarksOnOneLetterIsCutIntoCharactersOf31CodePoints) {
  std::string pile = "e";
  for (int mark = 0; mark < 100; ++mark) pile += "\u0301";
  EXPECT_EQ(Utf8::Length(pile), 4);
  EXPECT_EQ(Utf8::Characters(Utf8::Substring(pile, 0, 1)).size(), 31);
}

TEST(Lookups, EnumsByNameAndPosition) {
  using enum AttackGeometryType;
  EXPECT_EQ(EnumHelper::FromString<AttackGeometryType>("Circle"), Circle);
  // Names are matched by case, and an unknown one gives FrontRow instead of an error.
  EXPECT_EQ(EnumHelper::FromString<AttackGeometryType>("circle"), FrontRow);
  // EnumIndex turns a value into its position. The values have gaps, so 8 stands at position 6 and
  // 7, which no member has, gives -1.
  EXPECT_EQ(EnumHelper::EnumIndex<AttackGeometryType>(8), 6);
  EXPECT_EQ(EnumHelper::EnumIndex<AttackGeometryType>(7), -1);
  EXPECT_EQ(SlotName(SlotType::魔石), "魔石");
  EXPECT_EQ(SlotName(50), "鞋子");
}

// Each kind has its own upper bound: 16 is still a fashion, while 6 is already past the monsters
// and falls back to the first.
TEST(Lookups, APictureOutOfRangeIsTheFirstOfItsKind) {
  EXPECT_EQ(PrefabHelper::GetBoxImage(9), "UI/Bag/Box9");
  EXPECT_EQ(PrefabHelper::GetBoxPrefab(0), PrefabHelper::GetBoxPrefab(1));
  EXPECT_EQ(PrefabHelper::GetFashion(16), "UI/Player/Fashion16");
  EXPECT_EQ(PrefabHelper::GetFashion(0), "UI/Player/Fashion1");
  EXPECT_EQ(PrefabHelper::GetMonster(6), "UI/Player/Player_Monster1");
}

}  // namespace
}  // namespace idle
