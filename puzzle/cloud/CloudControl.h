#pragma once

#include "foundation/singleton/SingletonMB.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game's one door to the key-value store in the cloud. In this build SimCloudServices stands behind it.
class CloudControl final : public SingletonMB<CloudControl> {
public:
    using Answer = std::function<void(bool success)>;

    void Init(Answer onEnd);
    bool IsInitialised() const { return true; }

    bool GetBool(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    std::optional<std::vector<std::string>> GetList(std::string_view key) const;

    void SetBool(std::string_view key, bool value);
    void SetLong(std::string_view key, std::int64_t value);
    void SetDouble(std::string_view key, double value);
    void SetString(std::string_view key, std::string_view value);
    void SetList(std::string_view key, const std::vector<std::string>& list);

    // `onEnd` runs once the store has taken what was written.
    void Synchronise(Answer onEnd);

private:
    // The store's answers.
    void OnInit(bool success);
    void OnSynchronise(bool success);

    Answer onInitEnd;
    Answer onSynchroniseEnd;
};
