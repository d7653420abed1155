/*
 * Checks that values survive being written as JSON and read back, and which texts the reader
 * tolerates or refuses. Sample describes its members once, and Parsed reads a text into a fresh
 * value, so whatever a document leaves out shows the default. Most tests go through these two; the
 * tests of doubles use plain vectors.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/OrderedMap.h"
#include "core/enums/ProgressEnums.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "engine/Random.h"

namespace idle {
namespace {

struct Sample {
  // Not zero, so that a member absent from the text can be told from one that was reset.
  int Small = 7;
  std::int64_t Large = 0;
  double Real = 0;
  bool Flag = false;
  std::string Text;
  std::optional<int> Maybe;
  std::vector<std::pair<int, int>> Pairs;
  OrderedMap<int, std::shared_ptr<int>> ById;
  OrderedMap<AchievementSourceType, int> ByName;

  // Reading and writing both go through this list, and its order is the order of the written
  // members.
  void Members(auto& visit) {
    visit("Small", Small);
    visit("Large", Large);
    visit("Real", Real);
    visit("Flag", Flag);
    visit("Text", Text);
    visit("Maybe", Maybe);
    visit("Pairs", Pairs);
    visit("ById", ById);
    visit("ByName", ByName);
  }
};

template <class T = Sample>
T Parsed(std::string_view text) {
  T value{};
  json::Deserialize(text, value);
  return value;
}

TEST(Json, ATextReadAndWrittenAgainIsTheSame) {
  // The ids 9, -3, 4 are out of order on purpose: the map must keep the order of the text, where a
  // sorted one would write -3 first. Pairs become objects with Key and Value, and enum keys are
  // written by name.
  const std::string text =
      R"({"Small":-2147483648,"Large":9223372036854775807,"Real":1e190,"Flag":true,)"
      R"("Text":"传\"奇\n","Maybe":null,"Pairs":[{"Key":1,"Value":2}],"ById":{"9":1,"-3":2,"4":3},)"
      R"("ByName":{"Strong":1,"Advert":2}})";
  EXPECT_EQ(json::Serialize(Parsed(text)), text);
}

TEST(Json, EveryFiniteDoubleComesBackExactly) {
  using Limits = std::numeric_limits<double>;
  std::vector values{0.1, Limits::max(), Limits::denorm_min(), Limits::lowest()};
  // The fixed seed repeats the same values on every run. Random bit patterns reach all magnitudes,
  // subnormals included; NaN is left out because it never equals itself.
  for (RandomSource random(1); values.size() < 20'000;) {
    const auto value = std::bit_cast<double>(random.NextBits());
    if (std::isfinite(value)) values.push_back(value);
  }
  EXPECT_TRUE(Parsed<std::vector<double>>(json::Serialize(values)) == values);
}

// A document holds only numbers that every reader takes. An infinity that an earlier release wrote
// reads as the largest number; what else is not finite is for the caller to judge.
TEST(Json, ANumberThatIsNotFiniteIsWrittenAsTheNearestThatIs) {
  using Limits = std::numeric_limits<double>;
  const std::string text = json::Serialize(
      std::vector{Limits::infinity(), -Limits::infinity(), std::nan(""), 1e307 * 20});
  EXPECT_THAT(text, testing::Not(testing::ContainsRegex("Inf|NaN")));
  EXPECT_THAT(Parsed<std::vector<double>>(text),
              testing::ElementsAre(Limits::max(), Limits::lowest(), 0, Limits::max()));

  EXPECT_EQ(Parsed(R"({"Real":Infinity})").Real, Limits::max());
  EXPECT_EQ(Parsed(R"({"Real":-Infinity})").Real, -Limits::infinity());
  EXPECT_TRUE(std::isnan(Parsed(R"({"Real":NaN})").Real));
}

TEST(Json, AbsentNullUnknownAndReorderedMembersAreTolerated) {
  // The null under id 1 adds no entry, the null text leaves its member alone, and the unknown
  // member is skipped with all that is nested in it.
  const Sample sample =
      Parsed(R"({"ById":{"1":null,"2":5},"Later":[{}],"Real":3,"Text":null,"Large":4})");
  EXPECT_EQ(sample.Small, 7);
  EXPECT_EQ(sample.Large, 4);
  EXPECT_EQ(sample.Real, 3);
  EXPECT_THAT(sample.ById, testing::ElementsAre(testing::Pair(2, testing::Pointee(5))));
}

TEST(Json, WhatDoesNotFitIsRefused) {
  // Null is tolerated as a member's value but not as the whole document or as a pair. 2147483648
  // is one more than an int holds, and 1e-99999999 is refused rather than read as zero.
  for (const char* text :
       {"", "null", "[]", "{", "{} {}", R"({"Small":2147483648})", R"({"Small":1.5})",
        R"({"Small":"1"})", R"({"Flag":1})", R"({"Text":1})", R"({"Real":1e-99999999})",
        R"({"Pairs":{}})", R"({"Pairs":[null]})", R"({"ById":{"x":1}})", R"({"ById":[]})",
        R"({"ByName":{"Nobody":1}})", "{\"Te\xFFxt\":1}", "{\"\xF0"}) {
    EXPECT_THROW(Parsed(text), json::Error) << text;
  }
}

TEST(Json, BrokenTextIsMendedOnWritingSoThatItReadsBack) {
  // Each unfinished sequence becomes one U+FFFD. The lead byte E4 must not swallow the valid
  // character after it.
  EXPECT_EQ(Parsed(json::Serialize(Sample{.Text = "a\xE4传\xF0"})).Text, "a\uFFFD传\uFFFD");
}

}  // namespace
}  // namespace idle
