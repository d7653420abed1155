/*
 * Parses a JSON text into a rapidjson tree and supplies the checks and look-ups that the header's
 * templates build on. Document copies the text and lets the parser decode strings in place, so no
 * value of the tree may outlive its Document. Parse events pass through TreeBuilder, which turns
 * the text of each number into an integer or a double. Bad syntax and a failed Expect both end in
 * an Error.
 */
#include "core/json/JsonReader.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>

#include <charconv>

namespace idle::json {
namespace {

// Iterative, so that no nesting overflows the stack. Checking the encoding catches a damaged cipher
// block that happens to fall inside a name or a text.
constexpr unsigned kParseFlags = rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag |
                                 rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseNanAndInfFlag |
                                 rapidjson::kParseNumbersAsStringsFlag;

// The number must take up the whole text and fit its type: "12x" stops at the x and an empty text
// has no digits, so both give false.
template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc{} && result.ptr == end;
}

// Builds the tree, converting numbers with the standard library: exact, and safe for any exponent.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
 public:
  explicit TreeBuilder(rapidjson::Document& tree) : tree_(tree) {}

  // Tries the whole number first, so 12 stays an exact Int64, while 1.5 and 9223372036854775808,
  // one past the Int64 range, become doubles. Returning false, as for 1e999, stops the parse with
  // an error.
  bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
    const std::string_view text(digits, length);
    if (std::int64_t whole = 0; ParseWhole(text, whole)) return tree_.Int64(whole);
    double real = 0;
    return ParseWhole(text, real) && tree_.Double(real);
  }

  bool Null() { return tree_.Null(); }
  bool Bool(bool value) { return tree_.Bool(value); }
  bool String(const char* text, rapidjson::SizeType length, bool copy) {
    return tree_.String(text, length, copy);
  }
  bool StartObject() { return tree_.StartObject(); }
  bool EndObject(rapidjson::SizeType count) { return tree_.EndObject(count); }
  bool StartArray() { return tree_.StartArray(); }
  bool EndArray(rapidjson::SizeType count) { return tree_.EndArray(count); }

 private:
  rapidjson::Document& tree_;
};

}  // namespace

Document::Document(std::string_view text) {
  // The validator reads a whole character before it looks for the end of the text.
  constexpr std::size_t kLongestCharacter = 4;
  text_.reserve(text.size() + kLongestCharacter);
  text_.append(text).append(kLongestCharacter, '\0');

  // Kept outside the lambda because Populate hands back no error: on false it just leaves the tree
  // null.
  rapidjson::ParseResult result;
  auto parse = [&](rapidjson::Document& tree) {
    TreeBuilder builder(tree);
    rapidjson::InsituStringStream stream(text_.data());
    result = rapidjson::Reader().Parse<kParseFlags>(stream, builder);
    return !result.IsError();
  };
  tree_.Populate(parse);
  if (result.IsError()) {
    throw Error(fmt::format("Bad JSON at byte {}: {}", result.Offset(),
                            rapidjson::GetParseError_En(result.Code())));
  }
}

void Expect(bool holds, const char* what) {
  if (!holds) throw Error(fmt::format("Bad JSON: expected {}", what));
}

std::string_view TextOf(const Value& value) {
  Expect(value.IsString(), "a text");
  return {value.GetString(), value.GetStringLength()};
}

std::int64_t ParseInteger(std::string_view text) {
  std::int64_t number = 0;
  Expect(ParseWhole(text, number), "a whole number as key");
  return number;
}

ObjectReader::ObjectReader(const Value& object) : object_(object) {
  Expect(object.IsObject(), "an object");
}

// Starts where the last hit ended and wraps around. With members a, b, c, finding b leaves next_
// at 2, so c is then found at once. A missing name takes count steps, which bring next_ back to
// its start, and an empty object gives null.
const Value* ObjectReader::Find(std::string_view name) {
  const rapidjson::SizeType count = object_.MemberCount();
  for (rapidjson::SizeType tried = 0; tried < count; ++tried) {
    const auto& member = *(object_.MemberBegin() + next_);
    if (++next_ == count) next_ = 0;
    if (TextOf(member.name) == name) return &member.value;
  }
  return nullptr;
}

}  // namespace idle::json
