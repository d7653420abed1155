#include "config/archive/TableAsset.h"

#include <stdexcept>

#include "core/EncryptionHelper.h"

namespace idle::TableAsset {

std::string Seal(std::string_view message, std::string_view key) {
  std::string text = EncryptionHelper::AesEncrypt(EncryptionHelper::ToBase64(message), key);
  if (text.empty()) throw std::runtime_error("the data key is missing or is not an AES key");
  return text;
}

std::string Open(std::string_view text, std::string_view key) {
  const std::string plain = EncryptionHelper::AesDecrypt(text, key);
  // A failure and a table without rows both decrypt to nothing. Only the table seals back to
  // `text`.
  if (plain.empty() && text != Seal({}, key)) {
    throw std::runtime_error("the data key is wrong or the text is damaged");
  }
  return EncryptionHelper::FromBase64(plain);
}

}  // namespace idle::TableAsset
