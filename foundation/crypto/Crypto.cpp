/*
 * Wraps OpenSSL and mcrypt in functions that take and return bytes as strings. Where a library
 * writes the result, the buffer is made large enough first and then cut to the length reported.
 * Failures pass through Require and become an Error. Aes keeps only its key and vector and sets up
 * a new context for each run, so one object can serve many calls in both directions. The Rijndael
 * pair shares one routine and differs in the padding step and the transform.
 */
#include "foundation/crypto/Crypto.h"

#include "engine/core/Error.h"

#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Tarnex::Crypto {
namespace {

constexpr std::size_t MD5_SIZE = 16;
constexpr std::size_t RIJNDAEL_BLOCK_SIZE = 32;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    // The libraries take lengths as int, so inputs must stay within its range.
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, std::string_view failure) {
    if (!succeeded)
        throw Engine::Error("{}", failure);
}

// Works in place on its own copy of the bytes, which must already be whole blocks. `transform` is
// mcrypt's encrypting or decrypting function; the two have the same signature.
std::string RunRijndael256(std::string bytes, std::string key, decltype(&mcrypt_generic) transform) {
    Require(key.size() == 16 || key.size() == 24 || key.size() == 32, "A Rijndael key has 16, 24 or 32 bytes");
    // mcrypt takes non-const pointers, hence the local copies of the names.
    std::string algorithm = MCRYPT_RIJNDAEL_256;
    std::string mode = MCRYPT_ECB;
    const std::unique_ptr<CRYPT_STREAM, decltype(&mcrypt_module_close)> cipher(
        mcrypt_module_open(algorithm.data(), nullptr, mode.data(), nullptr), mcrypt_module_close);
    // A module that did not open is null, and the left side of && then keeps it out of the init
    // call.
    Require(cipher && mcrypt_generic_init(cipher.get(), key.data(), SizeOf(key), nullptr) >= 0,
            "Rijndael is not available");
    // The outcome is kept rather than checked at once, because a throw here would skip the deinit
    // below. Empty input counts as success.
    const bool succeeded = bytes.empty() || transform(cipher.get(), bytes.data(), SizeOf(bytes)) == 0;
    mcrypt_generic_deinit(cipher.get());
    Require(succeeded, "Rijndael failed");
    return bytes;
}

} // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(MD5_SIZE, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5 is not available");
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can also report failure as -1, which would pass as true without the comparison.
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "The system has no random bytes to give");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    // As plain char, bytes from 0x80 up could be negative and index outside DIGITS. Byte 171 gives
    // 10 and 11, so "ab".
    for (const unsigned char byte : bytes)
        hex += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, and one for the zero that
    // EVP_EncodeBlock appends. Five bytes need 9, and the resize cuts that to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The decoder reads padding as zeros wherever it stands, so its place is checked and its bytes are cut here.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), SizeOf(text));
    // A decoding failure is -1, which is below any padding length. `padding` runs from the first
    // '=' to the end, so "A=BC" is refused for its "=BC".
    Require(size >= SizeOf(padding) && (padding.empty() || padding == "=" || padding == "=="),
            "The text is not Base64");
    // "QUI=" decodes to three bytes, the last a zero made from the padding; cutting one leaves
    // "AB".
    bytes.resize(size - padding.size());
    return bytes;
}

Aes::Aes(std::string_view key, std::string_view iv) : key(key), iv(iv) {
    // OpenSSL gets bare pointers in Run and reads 32 and 16 bytes from them, so the lengths must
    // be settled here.
    Require(key.size() == KEY_SIZE && iv.size() == BLOCK_SIZE, "AES-256 needs a 32-byte key and a 16-byte vector");
}

std::string Aes::Run(std::string_view bytes, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::string result(bytes.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // The order of the && chain matters: `body` must be set by the update before the final step
    // writes behind it. When decrypting, that step fails on bad padding or a partial block.
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) &&
                EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), SizeOf(bytes)) &&
                EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail),
            encrypt ? "AES is not available" : "The cipher text does not decrypt");
    result.resize(body + tail);
    return result;
}

std::string EncryptRijndael256(std::string bytes, std::string key) {
    // Rounds up to whole blocks: 33 bytes become 64, while 32 and 0 stay as they are. The original
    // length is not recorded, so decrypting cannot tell fill from data.
    bytes.resize((bytes.size() + RIJNDAEL_BLOCK_SIZE - 1) / RIJNDAEL_BLOCK_SIZE * RIJNDAEL_BLOCK_SIZE);
    return RunRijndael256(std::move(bytes), std::move(key), mcrypt_generic);
}

std::string DecryptRijndael256(std::string bytes, std::string key) {
    Require(bytes.size() % RIJNDAEL_BLOCK_SIZE == 0, "The cipher text does not decrypt");
    return RunRijndael256(std::move(bytes), std::move(key), mdecrypt_generic);
}

} // namespace Tarnex::Crypto
