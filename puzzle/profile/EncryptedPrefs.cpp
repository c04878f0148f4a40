/*
 * Keeps each preference beside an MD5 digest of its key, type name, value, a key from a settings
 * asset and the device identifier. Setters write the value and then its digest; getters read the
 * value, compute the digest again and give the fallback when the two differ. Bools travel as ints
 * and arrays as packed strings, so only strings, ints and floats reach the digest code directly. A
 * value must format to the same text at writing and at reading, or it no longer reads.
 */
#include "puzzle/profile/EncryptedPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "foundation/crypto/ConvertUtil.h"
#include "foundation/device/DeviceUtil.h"
#include "puzzle/profile/ArrayRecord.h"

namespace EncryptedPrefs {
namespace {

namespace Preferences = Engine::Preferences;

constexpr std::string_view SETTINGS_PATH = "Settings/Integrity";
constexpr std::string_view ENC_KEY_SUFFIX = "dbl_tx";

// What is mixed into every digest. A change to it voids all that a player has saved.
struct Seal final : Engine::Asset {
    Seal() {
        if (!Load(SETTINGS_PATH))
            throw Engine::Error("missing resource {}", SETTINGS_PATH);
    }
    void DeclareFields(Engine::Fields& fields) override { fields.Add("privateKey", privateKey); }

    std::string privateKey;
};

// The digest of "coin" lies under "coin_dbl_tx", so no preference of its own may use such a name.
std::string RecordKey(std::string_view key) {
    return fmt::format("{}_{}", key, ENC_KEY_SUFFIX);
}

std::string Digest(std::string_view key, std::string_view type, std::string_view valueText) {
    // Loaded at the first digest and kept for the rest of the run. If the constructor throws, the
    // static stays uninitialised and the next call tries again.
    static const Seal seal;
    // Asked each time: DeleteAll takes the install id with it, and what is saved after that must read at the next
    // start.
    const std::string udi = DeviceUtil::GetUniqueIdentifier();
    // With key and type in the text, a digest copied from another key, or from a value of another
    // type, does not match. The order and the separators are part of the stored format: changing
    // them makes existing values read as their defaults.
    return Tarnex::ConvertUtil::MD5(fmt::format("{}_{}_{}_{}_{}", key, type, seal.privateKey, udi, valueText));
}

// fmt writes a float in the shortest form that reads back as the same float, so equal values give
// equal texts here and in CheckEncryption. The type name must be the one that the matching getter
// passes.
template <class T>
T SaveEncryption(std::string_view key, std::string_view type, T value) {
    Preferences::SetString(RecordKey(key), Digest(key, type, fmt::format("{}", value)));
    return value;
}

template <class T>
bool CheckEncryption(std::string_view key, std::string_view type, const T& value) {
    // HasKey comes first, so a key without its digest is refused, and an absent one costs no
    // hashing.
    return HasKey(key) && Preferences::GetString(RecordKey(key)) == Digest(key, type, fmt::format("{}", value));
}

// An absent key is quietly empty. When the digest is wrong, GetString gives its default text,
// which none of the unpackers accepts, so tampering is logged as corruption as well.
template <class T>
std::vector<T> GetArray(std::string_view key, std::optional<std::vector<T>> (*unpack)(std::string_view)) {
    if (!HasKey(key))
        return {};
    if (auto values = unpack(GetString(key)))
        return std::move(*values);
    Engine::Log::Error(fmt::format("Corrupt preference file for {}", key));
    return {};
}

template <class T>
std::vector<T> SetArray(std::string_view key, std::vector<T> values) {
    // Packing comes before any write, so an element that it refuses leaves the earlier array in
    // place.
    SetString(key, ArrayRecord::Pack(values));
    return values;
}

} // namespace

// Half a pair counts as absent. The digest is not compared here, so a key can be present and still
// read as the fallback.
bool HasKey(std::string_view key) {
    return Preferences::HasKey(key) && Preferences::HasKey(RecordKey(key));
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::DeleteKey(RecordKey(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    std::string value = Preferences::GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    // Preferences is read once, and the same local is both checked and returned.
    const int value = Preferences::GetInt(key);
    return CheckEncryption(key, "int", value) ? value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float value = Preferences::GetFloat(key);
    return CheckEncryption(key, "float", value) ? value : fallback;
}

// Shares the "int" digest with GetInt, so what SetBool stored can be read as 0 or 1 there. A
// genuine value other than 1 reads as false.
bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback) == 1;
}

std::string SetString(std::string_view key, std::string value) {
    Preferences::SetString(key, value);
    // The move has to wait until the plain write above has used the value.
    return SaveEncryption(key, "string", std::move(value));
}

int SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    return SaveEncryption(key, "int", value);
}

float SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    return SaveEncryption(key, "float", value);
}

bool SetBool(std::string_view key, bool value) {
    return SetInt(key, value);
}

std::vector<int> GetIntArray(std::string_view key) {
    return GetArray(key, ArrayRecord::UnpackInts);
}

std::vector<float> GetFloatArray(std::string_view key) {
    return GetArray(key, ArrayRecord::UnpackFloats);
}

std::vector<bool> GetBoolArray(std::string_view key) {
    return GetArray(key, ArrayRecord::UnpackBools);
}

std::vector<std::string> GetStringArray(std::string_view key) {
    return GetArray(key, ArrayRecord::UnpackStrings);
}

// Presence decides, not validity: a corrupt array comes back empty rather than as `size` copies,
// and a stored one keeps its own length. Callers cannot count on `size` elements. The three
// overloads below work alike.
std::vector<int> GetIntArray(std::string_view key, int fallback, int size) {
    return HasKey(key) ? GetIntArray(key) : std::vector(size, fallback);
}

std::vector<float> GetFloatArray(std::string_view key, float fallback, int size) {
    return HasKey(key) ? GetFloatArray(key) : std::vector(size, fallback);
}

std::vector<bool> GetBoolArray(std::string_view key, bool fallback, int size) {
    return HasKey(key) ? GetBoolArray(key) : std::vector(size, fallback);
}

std::vector<std::string> GetStringArray(std::string_view key, const std::string& fallback, int size) {
    return HasKey(key) ? GetStringArray(key) : std::vector(size, fallback);
}

std::vector<int> SetIntArray(std::string_view key, std::vector<int> values) {
    return SetArray(key, std::move(values));
}

std::vector<float> SetFloatArray(std::string_view key, std::vector<float> values) {
    return SetArray(key, std::move(values));
}

std::vector<bool> SetBoolArray(std::string_view key, std::vector<bool> values) {
    return SetArray(key, std::move(values));
}

std::vector<std::string> SetStringArray(std::string_view key, std::vector<std::string> values) {
    return SetArray(key, std::move(values));
}

} // namespace EncryptedPrefs
