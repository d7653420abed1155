/*
 * Lets the type behind the cell's pointer choose the Parse overload: text is copied, a number must
 * use up its whole text, and a list parses its elements one by one.
 */
#include "packer/CellText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace idle::packer {
namespace {

void Parse(std::string_view text, std::string& value) { value = text; }

template <class Number>
void Parse(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12x" stops before the end and is refused; "inf" and "nan" do parse as floating-point numbers,
  // hence the finite test.
  if (error == std::errc() && stop == end && std::isfinite(value)) return;
  const std::string wanted = std::is_integral_v<Number>
                                 ? fmt::format("a {}-bit whole number", sizeof(Number) * 8)
                                 : "a finite number";
  throw std::invalid_argument(fmt::format("'{}' is not {}", text, wanted));
}

template <class Element>
void Parse(std::string_view text, std::vector<Element>& list) {
  while (true) {
    const std::size_t bar = text.find('|');
    Parse(text.substr(0, bar), list.emplace_back());
    // The last element has no bar after it, so "1|2|" has a third, empty element, which a number
    // list refuses.
    if (bar == std::string_view::npos) return;
    text.remove_prefix(bar + 1);
  }
}

}  // namespace

void ParseCell(std::string_view text, CellRef cell) {
  if (!text.empty()) std::visit([text](auto* value) { Parse(text, *value); }, cell);
}

}  // namespace idle::packer
