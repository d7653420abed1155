#include "core/text/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace idle::Utf8 {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte offset of the code point at `position`.
std::size_t OffsetOf(std::string_view text, std::size_t position) {
  std::size_t offset = 0;
  for (; position > 0 && offset < text.size(); --position) {
    ++offset;
    while (offset < text.size() && IsContinuation(text[offset])) ++offset;
  }
  return offset;
}

// Turns the alphabet that starts at `from` into the one that starts at `to`.
std::string WithLetters(std::string_view text, char from, char to) {
  std::string changed(text);
  for (char& byte : changed) {
    if (byte >= from && byte <= from + ('z' - 'a')) byte = static_cast<char>(byte - from + to);
  }
  return changed;
}

bool IsSpace(std::string_view character) {
  return character == "\u3000" || character.find_first_not_of(" \t\r\n\f\v") == character.npos;
}

// ICU counts positions in 32 bits.
constexpr std::size_t kLongestText = std::numeric_limits<std::int32_t>::max();

void Check(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("ICU finds no character boundaries: ") +
                             u_errorName(status));
  }
}

// Making one reads ICU's rules, so each thread keeps the one it made.
icu::BreakIterator& CharacterBreaks() {
  thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    Check(status);
    return made;
  }();
  return *breaks;
}

// Unicode's stream-safe form lets a letter carry at most 30 marks, and the longest emoji sequence
// has 10 code points. A longer pile, which no script needs, is cut into characters of this many
// code points, so that a count of characters also bounds the bytes of what a server sends.
constexpr std::size_t kMostCodePoints = 31;

// Walks from the start of a text over the boundaries of its characters as seen. There is one
// walk at a time on a thread, as the walk borrows the thread's iterator.
class Boundaries {
 public:
  explicit Boundaries(std::string_view text) : text_(text) {
    if (text.size() > kLongestText)
      throw std::length_error("a text too long to find its characters");
    UErrorCode status = U_ZERO_ERROR;
    utext_.adoptInstead(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    Check(status);
    breaks_.setText(utext_.getAlias(), status);
    Check(status);
  }

  // The byte offset `count` characters on from where the walk stands, or the end of the text.
  std::size_t Skip(std::size_t count) {
    for (; count > 0 && !AtEnd(); --count) {
      if (IsLoneAsciiCharacter()) {
        ++offset_;
        continue;
      }
      if (found_ <= offset_) found_ = FoundAfter(offset_);
      const auto rest = text_.substr(offset_, found_ - offset_);
      offset_ += OffsetOf(rest, kMostCodePoints);
    }
    return offset_;
  }
  bool AtEnd() const { return offset_ == text_.size(); }

 private:
  // An ASCII character followed by another, or by nothing, is a character of its own unless it
  // begins a line break of two. Cloud copies are all ASCII, and ICU takes many times as long.
  bool IsLoneAsciiCharacter() const {
    const auto next = offset_ + 1;
    if (!IsAscii(text_[offset_])) return false;
    if (next == text_.size()) return true;
    return IsAscii(text_[next]) && !(text_[offset_] == '\r' && text_[next] == '\n');
  }
  static bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

  std::size_t FoundAfter(std::size_t offset) {
    const auto found = breaks_.following(static_cast<std::int32_t>(offset));
    return found == icu::BreakIterator::DONE ? text_.size() : static_cast<std::size_t>(found);
  }

  icu::BreakIterator& breaks_ = CharacterBreaks();
  std::string_view text_;
  icu::LocalUTextPointer utext_;
  // Where the character that ICU found last ends.
  std::size_t found_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    characters.push_back(text.substr(0, OffsetOf(text, 1)));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::vector<std::string_view> Graphemes(std::string_view text) {
  std::vector<std::string_view> graphemes;
  Boundaries boundaries(text);
  for (std::size_t start = 0; !boundaries.AtEnd();) {
    const auto end = boundaries.Skip(1);
    graphemes.push_back(text.substr(start, end - start));
    start = end;
  }
  return graphemes;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (Boundaries boundaries(text); !boundaries.AtEnd(); boundaries.Skip(1)) ++length;
  return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
  Boundaries boundaries(text);
  const auto first = boundaries.Skip(start);
  return std::string(text.substr(first, boundaries.Skip(count) - first));
}

std::string Insert(std::string_view text, std::size_t position, std::string_view insertion) {
  return std::string(text).insert(Boundaries(text).Skip(position), insertion);
}

std::string Trim(std::string_view text) {
  const auto characters = Characters(text);
  const auto first = std::ranges::find_if_not(characters, IsSpace);
  if (first == characters.end()) return {};
  const auto last = std::find_if_not(characters.rbegin(), characters.rend(), IsSpace);
  return {first->data(), last->data() + last->size()};
}

std::string LowerCase(std::string_view text) { return WithLetters(text, 'A', 'a'); }
std::string UpperCase(std::string_view text) { return WithLetters(text, 'a', 'A'); }

}  // namespace idle::Utf8
