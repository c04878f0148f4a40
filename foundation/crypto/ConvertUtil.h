#pragma once

#include "foundation/crypto/Crypto.h"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

// Texts hashed, encoded and encrypted. Input that is malformed throws Error.
namespace Tarnex::ConvertUtil {

// 32 lower-case hexadecimal digits. A stream is read from where it stands to its end.
std::string MD5(std::string_view text);
std::string MD5(std::istream& stream);
std::string MD5Sum(std::string_view text);
// The first four bytes of the digest, little-endian.
int MD5HashToInt(std::string_view input);

// Web-safe Base64 has '-', '_' and ',' in place of '+', '/' and '='.
std::string StringToWebSafeBase64(std::string_view data);
std::string Base64ToWebSafeBase64(std::string data);
std::string JsonToBase64(const nlohmann::ordered_json& map);
std::string StringToBase64(std::string_view data, bool safeBase64);
std::string Base64ToString(std::string_view data, bool safeBase64);

float ConvertSpeedH2M(float kmsSpeed);
float ConvertSpeedM2H(float blockSpeed);
// "User#", the id's first three characters and its last four.
std::string CreateNick(std::string_view pid);

Crypto::Aes CreateAES(std::string_view key, std::string_view iv);
// With an empty `iv`, a random one is drawn and travels in front of the cipher text: "<iv>|<cipher text>".
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64);
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64);
// The same, with the build's own key.
std::string EncryptData(std::string_view data, std::string_view iv, bool safeBase64);
std::string DecryptData(std::string_view data, std::string_view iv, bool safeBase64);

const std::string& TARNEX_AES_KEY();
const std::string& TARNEX_AES_IV();

} // namespace Tarnex::ConvertUtil

// The game's own set: the library's conversions, with the older cipher in place of AES.
namespace ConvertUtil {

using Tarnex::ConvertUtil::Base64ToWebSafeBase64;
using Tarnex::ConvertUtil::ConvertSpeedH2M;
using Tarnex::ConvertUtil::ConvertSpeedM2H;
using Tarnex::ConvertUtil::CreateNick;
using Tarnex::ConvertUtil::JsonToBase64;
using Tarnex::ConvertUtil::MD5;
using Tarnex::ConvertUtil::MD5Sum;
using Tarnex::ConvertUtil::StringToWebSafeBase64;

// To web-safe Base64 and back. The decoded text ends with the zeros that filled its last 32-byte block.
std::string Encode(std::string_view text);
std::string Decode(std::string_view text);

} // namespace ConvertUtil
