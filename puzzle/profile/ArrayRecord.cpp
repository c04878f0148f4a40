/*
 * Turns arrays into a single text and back. Packing builds a byte string behind a type byte and
 * passes it through Base64; unpacking decodes, checks that the bytes have a possible shape and
 * gives nullopt when they do not. Ints and floats share one pair of templates, while flags and
 * texts have layouts of their own. Only the lengths of texts are encoded; the texts themselves
 * stay readable after the bar. No state is kept between calls.
 */
#include "puzzle/profile/ArrayRecord.h"

#include "engine/core/Error.h"
#include "foundation/crypto/Crypto.h"

#include <bit>
#include <cstdint>

namespace ArrayRecord {
namespace {

// The position of a name is the byte that is stored: Float 0, Int32 1, Bool 2, String 3.
// Reordering them changes what Pack writes.
enum class ArrayType : char { Float, Int32, Bool, String };

constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t FIRST_FLAG_BYTE = 1 + WORD_SIZE;
constexpr int LONGEST_TEXT = 255;

std::string Begin(ArrayType type) {
    // The braces choose the initializer-list constructor, which gives a string of exactly one char
    // even when that char is zero.
    return {static_cast<char>(type)};
}

// Shifts by 0, 8, 16 and 24 bits, so the lowest byte goes first whatever the byte order of the
// machine: 258 becomes 2, 1, 0, 0.
void AppendWord(std::string& bytes, std::uint32_t word) {
    for (std::size_t i = 0; i < WORD_SIZE; ++i)
        bytes += static_cast<char>(word >> 8 * i);
}

// The caller must make sure that four bytes exist from `at` on. The cast to unsigned char keeps a
// byte of 0x80 or more from spreading its sign over the higher bytes.
std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < WORD_SIZE; ++i)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << 8 * i;
    return word;
}

// Even an empty array has its type byte, so no bytes at all stand for a text that is not Base64.
std::string Decode(std::string_view text) {
    try {
        return Tarnex::Crypto::FromBase64(text);
    } catch (const Engine::Error&) {
        return "";
    }
}

template <class T>
std::string PackNumbers(ArrayType type, const std::vector<T>& values) {
    std::string bytes = Begin(type);
    // bit_cast keeps the exact bits, so a float comes back unchanged; it compiles only for types
    // of four bytes.
    for (const T value : values)
        AppendWord(bytes, std::bit_cast<std::uint32_t>(value));
    return Tarnex::Crypto::ToBase64(bytes);
}

template <class T>
std::optional<std::vector<T>> UnpackNumbers(std::string_view record) {
    const std::string bytes = Decode(record);
    // A whole record is the type byte and a multiple of four: three numbers make 13 bytes, and 13
    // % 4 is 1. A failed decode has size 0 and is refused, while a lone type byte passes as an
    // empty array.
    if (bytes.size() % WORD_SIZE != 1)
        return std::nullopt;
    std::vector<T> values;
    for (std::size_t at = 1; at < bytes.size(); at += WORD_SIZE)
        values.push_back(std::bit_cast<T>(WordAt(bytes, at)));
    return values;
}

// The UTF-16 code units of the character that this byte of UTF-8 begins; none when it only continues one.
int CodeUnitsOf(char byte) {
    // No leading ones is ASCII, one is a continuation byte, two or three begin a character of one
    // unit, and four begin one that needs a surrogate pair. The two bytes C3 A9 thus count 1 + 0.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(byte));
    return leadingOnes == 1 ? 0 : leadingOnes == 4 ? 2 : 1;
}

} // namespace

std::string Pack(const std::vector<int>& values) {
    return PackNumbers(ArrayType::Int32, values);
}

std::string Pack(const std::vector<float>& values) {
    return PackNumbers(ArrayType::Float, values);
}

std::string Pack(const std::vector<bool>& values) {
    std::string bytes = Begin(ArrayType::Bool);
    AppendWord(bytes, static_cast<std::uint32_t>(values.size()));
    // Rounds up, so 9 flags take (9 + 7) / 8 = 2 bytes. Flag 9 then lands in the second of them,
    // at bit 1.
    bytes.append((values.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < values.size(); ++i)
        bytes[FIRST_FLAG_BYTE + i / 8] |= static_cast<char>(values[i] << i % 8);
    return Tarnex::Crypto::ToBase64(bytes);
}

std::string Pack(const std::vector<std::string>& values) {
    std::string header = Begin(ArrayType::String);
    std::string joined;
    for (const std::string& text : values) {
        int length = 0;
        for (const char byte : text)
            length += CodeUnitsOf(byte);
        if (length > LONGEST_TEXT)
            throw Engine::Error("a text of {} code units is too long for a stored array", length);
        header += static_cast<char>(length);
        joined += text;
    }
    return fmt::format("{}|{}", Tarnex::Crypto::ToBase64(header), joined);
}

std::optional<std::vector<int>> UnpackInts(std::string_view record) {
    return UnpackNumbers<int>(record);
}

std::optional<std::vector<float>> UnpackFloats(std::string_view record) {
    return UnpackNumbers<float>(record);
}

std::optional<std::vector<bool>> UnpackBools(std::string_view record) {
    const std::string bytes = Decode(record);
    // The size test has to come first, because WordAt reads bytes 1 to 4 unchecked. A count with
    // its top bit set is refused before it can size the vector.
    if (bytes.size() < FIRST_FLAG_BYTE || static_cast<std::int32_t>(WordAt(bytes, 1)) < 0)
        return std::nullopt;
    std::vector<bool> values(WordAt(bytes, 1));
    // Flags for which the record has no byte stay false; they do not make it corrupt.
    for (std::size_t i = 0; i < values.size() && FIRST_FLAG_BYTE + i / 8 < bytes.size(); ++i)
        values[i] = bytes[FIRST_FLAG_BYTE + i / 8] >> i % 8 & 1;
    return values;
}

std::optional<std::vector<std::string>> UnpackStrings(std::string_view record) {
    // Base64 never contains a bar, so the first one ends the header, and bars inside the texts do
    // no harm.
    const std::size_t bar = record.find('|');
    const std::string header = bar == record.npos ? "" : Decode(record.substr(0, bar));
    if (header.empty())
        return std::nullopt;

    std::vector<std::string> values;
    std::size_t at = bar + 1;
    for (const unsigned char length : header.substr(1)) {
        std::string& text = values.emplace_back();
        int missing = length;
        // Continuation bytes cost 0 and are taken even when nothing is missing any more, which
        // completes the last character. With length 1 and the bytes C3 A9 61, C3 brings `missing`
        // to 0, A9 still fits, and 61 costs 1 and is left for the next text.
        for (; at < record.size() && CodeUnitsOf(record[at]) <= missing; ++at) {
            missing -= CodeUnitsOf(record[at]);
            text += record[at];
        }
        // Either the record ended early, or a character of two units would straddle the end of
        // this text.
        if (missing > 0)
            return std::nullopt;
    }
    return values;
}

} // namespace ArrayRecord
