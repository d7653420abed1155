/*
 * Encrypts text with AES into Base64 and back, and makes MD5 digests of strings and files, through
 * OpenSSL's EVP calls. Encryption runs the cipher and then Base64; decryption undoes them in the
 * opposite order. The helpers underneath report trouble by throwing. Both AES directions catch
 * that, log it and return an empty string, while the Base64 and MD5 functions let the exception
 * reach their caller.
 */
#include "core/EncryptionHelper.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "core/text/ByteHelper.h"

namespace idle::EncryptionHelper {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The numbers are the ones EVP_CipherInit_ex expects in its last argument, so they must not
// change.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Writes go straight into the string's own buffer, so the string must already have its full size.
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// OpenSSL counts in ints, and Base64 grows its input by a third.
int SizeOf(std::string_view bytes) {
  // The limit is 1,073,741,823 bytes; their Base64 form has 1,431,655,764 characters, which still
  // fits in an int.
  if (bytes.size() > std::numeric_limits<int>::max() / 2) throw std::length_error("Text too long");
  return static_cast<int>(bytes.size());
}

// The length in bytes, not characters, picks the AES variant. A key of another length is refused,
// never padded or cut.
const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      throw std::invalid_argument("The key must have 16, 24 or 32 bytes");
  }
}

// The output gets one spare block because padding can lengthen the text: encrypting 5 bytes gives
// a body of 0 and a tail of 16, and 16 bytes give 16 and 16.
std::string RunCipher(std::string_view input, std::string_view key, Direction direction) {
  // Frees the context on every way out, including a throw from CipherFor or SizeOf below.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // The order is fixed, and && stops at the first step that fails. ECB takes no initialization
  // vector, hence the null after the key.
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), nullptr, direction) &&
      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) &&
      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
  // When decrypting, a wrong key or damaged text usually shows in the final step, where the
  // padding does not check out.
  if (!done) throw std::runtime_error("The key is wrong or the text is damaged");
  output.resize(body + tail);
  return output;
}

std::string Failed(std::string_view operation, const std::exception& failure) {
  Log::Warning(operation);
  Log::Warning(failure.what());
  return {};
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Each started group of 3 bytes becomes 4 characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string packed(text);
  // White space goes first, since the length check and the padding count below need the bare
  // characters.
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counts from the first "=" to the end; without one, find gives npos, min turns that into the
  // size, and the padding is 0.
  const auto padding = packed.size() - std::min(packed.find('='), packed.size());
  std::string bytes(packed.size() / 4 * 3, '\0');
  // EVP_DecodeBlock reads "=" as a zero wherever it stands, so the padding is checked here.
  if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && !packed.ends_with('=')) ||
      EVP_DecodeBlock(Out(bytes), In(packed), SizeOf(packed)) != std::ssize(bytes)) {
    throw std::invalid_argument("The text is not Base64");
  }
  // "QUI=" decodes to 3 bytes with padding 1, so the last one, a filler zero, is cut and "AB"
  // remains.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string AesEncrypt(std::string_view plainText, std::string_view key) {
  try {
    // Even an empty text yields a full padding block, 24 Base64 characters, so an empty result
    // here means failure.
    return ToBase64(RunCipher(plainText, key, kEncrypt));
  } catch (const std::exception& failure) {
    return Failed("AesEncrypt", failure);
  }
}

std::string AesDecrypt(std::string_view encryptedText, std::string_view key) {
  // Nothing to decrypt is no failure, so no warning is logged.
  if (encryptedText.empty()) return {};
  try {
    auto text = RunCipher(FromBase64(encryptedText), key, kDecrypt);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
  } catch (const std::exception& failure) {
    return Failed("AesDecrypt", failure);
  }
}

std::string AesEncrypt(std::string_view plainText) {
  return AesEncrypt(plainText, BuildSettings::AesKey());
}

std::string AesDecrypt(std::string_view encryptedText) {
  return AesDecrypt(encryptedText, BuildSettings::AesKey());
}

std::string GetMD5(std::string_view bytes) {
  // 16 bytes at two digits each make the 32 digits of the result.
  std::array<std::uint8_t, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("GetMD5 fail,error:the digest is not available");
  }
  return ByteHelper::ToHex(digest, "x2");
}

std::string Md5(std::string_view plainText) {
  return GetMD5(fmt::format("{}{}", plainText, BuildSettings::Md5Salt()));
}

std::string FileMD5(const std::string& filePath) {
  // Binary mode keeps line ends as they are, so the digest covers the file's exact bytes.
  std::ifstream file(filePath, std::ios::binary);
  if (!file) throw std::system_error(errno, std::generic_category(), filePath);
  return GetMD5(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace idle::EncryptionHelper
