#include "core/json/JsonWriter.h"

#include <rapidjson/memorystream.h>

namespace idle::json {

void Writer::WriteText(std::string_view text) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string clean;
  while (!text.empty()) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    unsigned codePoint = 0;
    const bool valid = rapidjson::UTF8<>::Decode(bytes, &codePoint);
    const std::size_t length = valid ? bytes.Tell() : 1;
    clean += valid ? text.substr(0, length) : kReplacement;
    text.remove_prefix(length);
  }
  PlainText(clean);
}

}  // namespace idle::json
