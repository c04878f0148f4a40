/*
 * Checks hashing, Base64, nicknames and the two ciphers against known results, and by reading back
 * what was written. Published digests and cipher blocks pin the exact bytes, which a round trip
 * alone would not do. Malformed input is expected to throw Engine::Error instead of giving partial
 * text.
 */
#include "foundation/crypto/ConvertUtil.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Tarnex::ConvertUtil;
using Tarnex::Crypto::ToHex;

TEST(Hashing, GivesThePublishedDigests) {
    EXPECT_EQ(MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    std::istringstream stream("xxabc");
    // The digest covers the stream from its current position, so skipping the two x's leaves
    // "abc".
    stream.ignore(2);
    EXPECT_EQ(MD5(stream), "900150983cd24fb0d6963f7d28e17f72");
    // The digest begins with the bytes 90 01 50 98, and the number takes the first of them as its
    // lowest byte.
    EXPECT_EQ(MD5HashToInt("abc"), static_cast<int>(0x98500190));
}

TEST(Base64, WritesAndReadsBothAlphabets) {
    // The web-safe form writes '-', '_' and ',' where the standard one has '+', '/' and '='. The
    // texts cover two, one and no padding characters.
    const struct {
        std::string_view text, standard, webSafe;
    } cases[] = {
        {"", "", ""}, {"a", "YQ==", "YQ,,"}, {">>>???ab", "Pj4+Pz8/YWI=", "Pj4-Pz8_YWI,"}, {"猫", "54yr", "54yr"}};
    for (const auto& [text, standard, webSafe] : cases) {
        EXPECT_EQ(StringToBase64(text, false), standard);
        EXPECT_EQ(StringToBase64(text, true), webSafe);
        EXPECT_EQ(Base64ToString(standard, false), text);
        EXPECT_EQ(Base64ToString(webSafe, true), text);
    }
    // In turn: padding missing, a character outside the alphabet, too much padding, text after the
    // padding, and padding alone.
    for (const std::string_view malformed : {"YQ", "Y!==", "Y===", "YQ==YQ==", "="})
        EXPECT_THROW(Base64ToString(malformed, false), Engine::Error) << malformed;
}

TEST(Nickname, TakesBothEndsOfTheId) {
    // The nickname joins the first three and the last four characters, 012 and 6789. An id of
    // three characters is too short and throws.
    EXPECT_EQ(CreateNick("0123456789"), "User#0126789");
    EXPECT_THROW(CreateNick("012"), Engine::Error);
}

TEST(Aes, GivesThePublishedBlockOfZeros) {
    const std::string zeros(32, '\0');
    const std::string cipher = CreateAES(zeros, zeros.substr(16)).Encrypt(zeros.substr(16));
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "dc95c078a2408989ad48a21492842087");
    // Sixteen bytes already fill a block, so the padding adds a whole second one.
    EXPECT_EQ(cipher.size(), 32u);
}

TEST(Aes, DrawsAVectorWhenGivenNoneAndSendsItAlong) {
    for (const bool webSafe : {false, true}) {
        const std::string cipher = EncryptData("小猫", "", webSafe);
        // A fresh vector for each call makes the same text encrypt differently, and reading works
        // because the vector travels with the result.
        EXPECT_NE(cipher, EncryptData("小猫", "", webSafe));
        EXPECT_EQ(DecryptData(cipher, "", webSafe), "小猫");
    }
    const std::string bare = EncryptData("purr", TARNEX_AES_IV(), true);
    EXPECT_EQ(DecryptData(bare, TARNEX_AES_IV(), true), "purr");
    EXPECT_THROW(DecryptData(bare, "", true), Engine::Error);
    // Four Base64 characters are three bytes, so 13 of the 16 remain, which is not a whole block.
    EXPECT_THROW(DecryptData(bare.substr(4), TARNEX_AES_IV(), true), Engine::Error);
    EXPECT_THROW(Encrypt("purr", "short key", "", true), Engine::Error);
}

TEST(Rijndael, WorksInWideBlocksAndLeavesThePadding) {
    const std::string zeros(32, '\0');
    EXPECT_EQ(ToHex(Tarnex::Crypto::EncryptRijndael256(zeros, zeros.substr(16))).substr(0, 16), "a693b288df7dae5b");
    // The four letters are filled up with 28 zero bytes to a block of 32, and decoding hands the
    // zeros back as part of the text.
    EXPECT_EQ(ConvertUtil::Decode(ConvertUtil::Encode("purr")), "purr" + zeros.substr(4));
    EXPECT_THROW(ConvertUtil::Decode("YQ,,"), Engine::Error);
}

} // namespace
