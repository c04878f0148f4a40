#pragma once

#include <string>
#include <string_view>

// Digests, Base64 and ciphers over bytes, which are held in strings. What cannot be done throws Error.
namespace Tarnex::Crypto {

// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
std::string RandomBytes(std::size_t count);

// In lower case.
std::string ToHex(std::string_view bytes);
// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// AES-256 in CBC mode with PKCS#7 padding.
class Aes {
public:
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t BLOCK_SIZE = 16;

    Aes(std::string_view key, std::string_view iv);

    std::string Encrypt(std::string_view bytes) const { return Run(bytes, true); }
    std::string Decrypt(std::string_view bytes) const { return Run(bytes, false); }

private:
    std::string Run(std::string_view bytes, bool encrypt) const;

    std::string key;
    std::string iv;
};

// Rijndael with 256-bit blocks in ECB mode. Zeros fill the last block, and decrypting leaves them there.
std::string EncryptRijndael256(std::string bytes, std::string key);
std::string DecryptRijndael256(std::string bytes, std::string key);

} // namespace Tarnex::Crypto
