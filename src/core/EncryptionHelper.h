#pragma once

#include <string>
#include <string_view>

// Ciphers and hashes for the save, its cloud copy and the table archive. Bytes travel as strings.
namespace idle::EncryptionHelper {

// AES in ECB mode with PKCS7 padding, as Base64 text. The key has 16, 24 or 32 bytes; the forms
// without one use the build's cloud key. A failure is logged as a warning and gives the empty text.
std::string AesEncrypt(std::string_view plainText, std::string_view key);
std::string AesEncrypt(std::string_view plainText);
std::string AesDecrypt(std::string_view encryptedText, std::string_view key);
std::string AesDecrypt(std::string_view encryptedText);

// 32 lower-case hexadecimal digits. Md5 appends the build's salt first; the other two are plain.
std::string Md5(std::string_view plainText);
std::string GetMD5(std::string_view bytes);
std::string FileMD5(const std::string& filePath);

std::string ToBase64(std::string_view bytes);
// Skips white space. Throws std::invalid_argument for text that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace idle::EncryptionHelper
