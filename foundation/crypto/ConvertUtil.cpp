/*
 * Hashes, encodes and encrypts text, leaving the primitives to Crypto. Encryption runs the cipher
 * first and turns its raw bytes into Base64 last; decryption undoes the two in reverse, so both
 * ways need the same key, vector choice and `safeBase64`. The build settings supply the key when
 * the caller gives none.
 */
#include "foundation/crypto/ConvertUtil.h"

#include "engine/core/Error.h"
#include "foundation/settings/BuildSettings.h"
#include "foundation/settings/Constants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <istream>

namespace Tarnex::ConvertUtil {
namespace {

constexpr std::string_view STANDARD_MARKS = "+/=";
constexpr std::string_view WEB_SAFE_MARKS = "-_,";
constexpr char IV_SEPARATOR = '|';

// Replaces by position, one pass over the text per mark. The two sets must be equally long and
// share no character, or a later pass would change the result of an earlier one.
std::string SwapMarks(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t i = 0; i < from.size(); ++i)
        std::ranges::replace(text, from[i], to[i]);
    return text;
}

std::string RandomIv() {
    std::string iv;
    // The whole vector is drawn again while one of its 16 bytes is zero, which happens to about 6
    // draws in 100.
    do {
        iv = Crypto::RandomBytes(Crypto::Aes::BLOCK_SIZE);
    } while (iv.find('\0') != std::string::npos);
    return iv;
}

} // namespace

std::string MD5(std::string_view text) {
    return Crypto::ToHex(Crypto::Md5(text));
}

// The rest of the stream is held in memory before it is hashed.
std::string MD5(std::istream& stream) {
    return MD5(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string MD5Sum(std::string_view text) {
    return MD5(text);
}

int MD5HashToInt(std::string_view input) {
    const std::string digest = Crypto::Md5(input);
    std::uint32_t value = 0;
    // Going from byte 3 down leaves byte 0 lowest: 01 02 00 00 gives 513. The cast keeps bytes
    // from 0x80 up from sign-extending over the others.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(digest[i]);
    // Negative when the fourth byte is 0x80 or more, so a remainder taken of it can be negative
    // too.
    return static_cast<int>(value);
}

std::string StringToWebSafeBase64(std::string_view data) {
    return Base64ToWebSafeBase64(Crypto::ToBase64(data));
}

std::string Base64ToWebSafeBase64(std::string data) {
    return SwapMarks(std::move(data), STANDARD_MARKS, WEB_SAFE_MARKS);
}

std::string JsonToBase64(const nlohmann::ordered_json& map) {
    return StringToWebSafeBase64(map.dump());
}

std::string StringToBase64(std::string_view data, bool safeBase64) {
    return safeBase64 ? StringToWebSafeBase64(data) : Crypto::ToBase64(data);
}

std::string Base64ToString(std::string_view data, bool safeBase64) {
    // Both branches become a string_view; the swapped temporary lives until FromBase64 has
    // returned. Standard marks pass the swap untouched, so standard Base64 is also read with
    // `safeBase64` set.
    return Crypto::FromBase64(safeBase64 ? SwapMarks(std::string(data), WEB_SAFE_MARKS, STANDARD_MARKS) : data);
}

float ConvertSpeedH2M(float kmsSpeed) {
    // Divides by 30, so 60 gives 2, and ConvertSpeedM2H turns 2 back into 60.
    return kmsSpeed * 4 / 120;
}

float ConvertSpeedM2H(float blockSpeed) {
    return blockSpeed * 120 * 0.25f;
}

std::string CreateNick(std::string_view pid) {
    if (pid.size() < 4)
        throw Engine::Error("The id \"{}\" is too short to make a nickname of", pid);
    // Below seven characters the two pieces overlap: "abcd" gives "User#abcabcd".
    return fmt::format("User#{}{}", pid.substr(0, 3), pid.substr(pid.size() - 4));
}

Crypto::Aes CreateAES(std::string_view key, std::string_view iv) {
    return {key, iv};
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64) {
    if (data.empty())
        return "";
    // The result holds no vector here, so the caller must keep it and pass it to Decrypt.
    if (!iv.empty())
        return StringToBase64(CreateAES(key, iv).Encrypt(data), safeBase64);
    const std::string drawn = RandomIv();
    // The drawn vector is not empty, so the inner call takes the branch above and goes no deeper.
    // Five bytes of data give 24 characters of vector, the separator and 24 of cipher text.
    return StringToBase64(drawn, safeBase64) + IV_SEPARATOR + Encrypt(data, key, drawn, safeBase64);
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64) {
    if (data.empty())
        return "";
    if (!iv.empty())
        return CreateAES(key, iv).Decrypt(Base64ToString(data, safeBase64));
    // The separator belongs to neither Base64 alphabet, so the first one found ends the vector.
    const std::size_t separator = data.find(IV_SEPARATOR);
    if (separator == std::string_view::npos)
        throw Engine::Error("The cipher text carries no initialisation vector");
    return CreateAES(key, Base64ToString(data.substr(0, separator), safeBase64))
        .Decrypt(Base64ToString(data.substr(separator + 1), safeBase64));
}

std::string EncryptData(std::string_view data, std::string_view iv, bool safeBase64) {
    return Encrypt(data, TARNEX_AES_KEY(), iv, safeBase64);
}

std::string DecryptData(std::string_view data, std::string_view iv, bool safeBase64) {
    return Decrypt(data, TARNEX_AES_KEY(), iv, safeBase64);
}

const std::string& TARNEX_AES_KEY() {
    return BuildSettings::instance().aesKey;
}

const std::string& TARNEX_AES_IV() {
    return BuildSettings::instance().aesIv;
}

} // namespace Tarnex::ConvertUtil

namespace ConvertUtil {

std::string Encode(std::string_view text) {
    return StringToWebSafeBase64(Tarnex::Crypto::EncryptRijndael256(std::string(text), Constants::ENC_SALT()));
}

std::string Decode(std::string_view text) {
    // The length is a multiple of 32: a text of 5 bytes comes back with 27 zeros behind it.
    return Tarnex::Crypto::DecryptRijndael256(Tarnex::ConvertUtil::Base64ToString(text, true), Constants::ENC_SALT());
}

} // namespace ConvertUtil
