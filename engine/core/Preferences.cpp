/*
 * Answers reads from a map in memory and carries changes to SQLite in batches. Setters and
 * deletions touch only the map and leave a note in `changed` or `cleared`; Commit has WriteChanges
 * turn those notes into SQL within one transaction. Open locks the folder, loads the file and lays
 * its entries beneath whatever was set earlier, while Close commits and then drops everything. All
 * functions share this state without a mutex, so calls from several threads must not overlap.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Database.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

Values values;
// The keys that were set or deleted since the last commit, and whether the file's other keys are to go as well.
std::set<std::string, std::less<>> changed;
bool cleared = false;

// Declared before `file`, so that static destruction at exit closes the database first and frees
// the folder last.
std::optional<FolderLock> lock;
std::optional<Database> file;
// Limits a run of failing commits to one log line.
bool lastCommitFailed = false;

// A missing key and a value of another type both come back as null, which is how the getters reach
// their fallback.
template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    // An equal value leaves no note, so setting the same thing every frame costs no write. The
    // types must match too: int 1 over float 1.0 counts as a change and replaces it.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

// The table's value column has no declared type, so SQLite keeps the storage class that was bound,
// and that class alone decides the type here.
Value ValueOf(const Statement& row, int column) {
    switch (row.TypeOf(column)) {
    case Statement::Type::Integer:
        return row.Int(column);
    case Statement::Type::Real:
        return static_cast<float>(row.Real(column));
    case Statement::Type::Text:
        return row.Text(column);
    case Statement::Type::Null:
        break;
    }
    // SQLite keeps a float that is not a number as NULL.
    return std::numeric_limits<float>::quiet_NaN();
}

// Nothing when the file is damaged.
std::optional<Values> OpenAndRead(const std::string& path) {
    try {
        file.emplace(path, Database::Access::ReadWrite);
        // A commit then waits for no disk. A power cut may lose the last few, but never a part of one.
        file->Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // This can fail without an exception, and `file` then stays open; SetAside closes it.
        if (Statement check = file->Prepare("PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok")
            return std::nullopt;

        Values stored;
        for (Statement row = file->Prepare("SELECT key, value FROM preferences"); row.Step();)
            stored.emplace(row.Text(0), ValueOf(row, 1));
        // A file that can be read but not written is refused now, before the player has anything to lose.
        file->Transact([] {});
        return stored;
    } catch (const DatabaseError& error) {
        // Only damage leads to a new file. Other errors, such as a file that cannot be opened,
        // must not push a good save aside.
        if (error.IsDamage())
            return std::nullopt;
        throw Error("cannot use {}: {}", path, error.what());
    }
}

void SetAside(const std::string& path) {
    file.reset();
    std::error_code error;
    std::string aside;
    // Finds the first free name: if damaged-1 exists, the second pass tries damaged-2 and stops
    // there.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);

    // The log moves too, or it would lie beside the new database. It may not exist, so this result
    // is ignored: the next rename overwrites `error`.
    std::filesystem::rename(path + "-wal", aside + "-wal", error);
    std::filesystem::rename(path, aside, error);
    if (error)
        throw Error("{} is damaged, and cannot be set aside: {}", path, error.message());
    Log::Warning(fmt::format("The saved game is damaged. It is kept as {}, and a new one begins.", aside));
}

// Tries twice at most. After SetAside the second attempt creates an empty file, and if that counts
// as damaged as well, it gives up instead of looping.
Values Load(const std::string& path) {
    std::optional<Values> stored = OpenAndRead(path);
    if (!stored) {
        SetAside(path);
        stored = OpenAndRead(path);
    }
    if (!stored)
        throw Error("cannot make a new {}", path);
    return std::move(*stored);
}

void WriteChanges() {
    // The table must be emptied before the inserts, since `changed` then holds just the keys
    // touched after DeleteAll.
    if (cleared)
        file->Execute("DELETE FROM preferences");
    Statement store = file->Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    for (const std::string& key : changed) {
        // A noted key that is no longer in the map was deleted.
        if (const auto found = values.find(key); found != values.end())
            std::visit([&](const auto& value) { store.Bind(key, value).Step(); }, found->second);
        else
            file->Prepare("DELETE FROM preferences WHERE key = ?").Bind(key).Step();
    }
}

} // namespace

// True for a value of any type, so GetInt may still give its fallback for a key that exists.
bool HasKey(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    values.erase(std::string(key));
    // Noted even if the map lacks the key: before Open, the file may still hold it.
    changed.emplace(key);
}

void DeleteAll() {
    values.clear();
    // Earlier notes are pointless once the whole table goes.
    changed.clear();
    cleared = true;
}

void Open(const std::string& folder) {
    if (file)
        Close();
    lock.emplace(folder);
    try {
        Values stored = Load(folder + "/preferences.db");
        // What was written before the file was opened is the newer.
        std::erase_if(stored, [](const auto& entry) { return cleared || changed.contains(entry.first); });
        // With a=1 set and b deleted before Open, a file of a=5, b=2, c=3 yields a=1, c=3. Merging
        // alone would spare a but bring b back.
        values.merge(stored);
    } catch (...) {
        file.reset();
        lock.reset();
        throw;
    }
}

void Commit() {
    // Before Open the notes simply stay, and the first commit afterwards writes them.
    if (!file || (changed.empty() && !cleared))
        return;
    try {
        file->Transact(WriteChanges);
        // Reached only when the transaction succeeded; after a failure the notes remain for the
        // next call.
        changed.clear();
        cleared = false;
        lastCommitFailed = false;
    } catch (const DatabaseError& error) {
        if (!std::exchange(lastCommitFailed, true))
            Log::Error(fmt::format("The game cannot be saved, and will keep trying: {}", error.what()));
    }
}

void Close() {
    Commit();
    // The database closes while the folder is still locked, so no other process can take the
    // folder in between.
    file.reset();
    lock.reset();
    values.clear();
    changed.clear();
    cleared = false;
}

} // namespace Engine::Preferences
