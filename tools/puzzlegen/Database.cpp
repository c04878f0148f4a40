/*
 * Stores puzzle records in three SQLite tables and reads them back, with one set of column numbers
 * serving both ways. Writing fills a draft beside the target in a single transaction, and the
 * draft is renamed over the target once its temporary Connection has closed it. A Connection owns
 * the SQLite handle and turns failures into exceptions; a Statement borrows the Connection and
 * must be gone before it, since SQLite will not close while statements are open.
 */
#include "tools/puzzlegen/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace PuzzleGen {
namespace {

// The inserts name no columns and the reader selects them all, so the order of columns here must
// agree with Column.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE puzzles (id INTEGER PRIMARY KEY, pack INTEGER NOT NULL, min_move INTEGER NOT NULL, "
    "map TEXT NOT NULL, puzzle_id INTEGER NOT NULL, reward INTEGER NOT NULL)",
    "CREATE TABLE puzzles_hard (id INTEGER PRIMARY KEY, pack INTEGER NOT NULL, min_move INTEGER NOT NULL, "
    "grid TEXT NOT NULL, puzzle_id INTEGER NOT NULL, reward INTEGER NOT NULL)",
    "CREATE TABLE puzzles_daily (id INTEGER PRIMARY KEY, day INTEGER NOT NULL, min_move INTEGER NOT NULL, "
    "map TEXT NOT NULL, number INTEGER NOT NULL, reward_kind TEXT NOT NULL, reward INTEGER NOT NULL)",
};

// The daily table spells out the kind of its reward, which moves the amount one column on.
enum Column { GROUP = 1, MIN_MOVE, TEXT, NUMBER, REWARD, DAILY_KIND = REWARD, DAILY_AMOUNT };
constexpr std::string_view HINTS = "h";
constexpr std::string_view COINS = "c";

const char* NameOf(Table table) {
    return table == Table::Normal ? "puzzles" : table == Table::Hard ? "puzzles_hard" : "puzzles_daily";
}

class Connection {
public:
    Connection(const std::string& path, int flags) : path(path) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        // Owned before the status is checked: SQLite usually hands out a handle even when opening
        // fails, and that handle holds the error message and still has to be closed.
        handle.reset(opened);
        Require(status == SQLITE_OK);
    }

    sqlite3* Handle() const { return handle.get(); }

    // The message is that of the latest call on this connection, so a result has to be checked
    // before the next call is made.
    void Require(bool succeeded) const {
        if (!succeeded)
            throw std::runtime_error(fmt::format("{}: {}", path, sqlite3_errmsg(Handle())));
    }

private:
    std::string path;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

class Statement {
public:
    Statement(const Connection& connection, const std::string& sql) : connection(connection) {
        sqlite3_stmt* prepared = nullptr;
        connection.Require(sqlite3_prepare_v2(connection.Handle(), sql.c_str(), -1, &prepared, nullptr) == SQLITE_OK);
        handle.reset(prepared);
    }

    // Parameters count from 1 and columns from 0. The two still agree, because column 0 is the id,
    // which the insert writes as a literal NULL without a parameter.
    void Bind(Column column, int value) {
        connection.Require(sqlite3_bind_int(handle.get(), column, value) == SQLITE_OK);
    }

    // The text must outlive the next Step.
    void Bind(Column column, std::string_view text) {
        connection.Require(sqlite3_bind_text(handle.get(), column, text.data(), text.size(), SQLITE_STATIC) ==
                           SQLITE_OK);
    }

    // True while there is a row to read.
    bool Step() {
        const int status = sqlite3_step(handle.get());
        connection.Require(status == SQLITE_ROW || status == SQLITE_DONE);
        return status == SQLITE_ROW;
    }

    int Int(Column column) const { return sqlite3_column_int(handle.get(), column); }

    std::string Text(Column column) const {
        // The text is fetched before its length, since the fetch may convert the value and change
        // its size. The result is a copy because SQLite's pointer does not outlast the next Step.
        const unsigned char* text = sqlite3_column_text(handle.get(), column);
        return {text, text + sqlite3_column_bytes(handle.get(), column)};
    }

private:
    const Connection& connection;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle{nullptr, sqlite3_finalize};
};

void Insert(const Connection& connection, const PuzzleRecord& record) {
    const bool daily = record.place.table == Table::Daily;
    Statement insert(connection, fmt::format("INSERT INTO {} VALUES (NULL, ?, ?, ?, ?, ?{})",
                                             NameOf(record.place.table), daily ? ", ?" : ""));
    insert.Bind(GROUP, record.place.group);
    insert.Bind(MIN_MOVE, record.minMove);
    insert.Bind(TEXT, record.text);
    insert.Bind(NUMBER, record.place.number);
    if (daily) {
        // A reward of -30 is stored as COINS with 30, and one of 2 as HINTS with 2; 0 goes in as
        // HINTS with 0.
        insert.Bind(DAILY_KIND, record.reward < 0 ? COINS : HINTS);
        insert.Bind(DAILY_AMOUNT, std::abs(record.reward));
    } else {
        insert.Bind(REWARD, record.reward);
    }
    insert.Step();
}

void Fill(const Connection& connection, std::span<const PuzzleRecord> records) {
    // One transaction spares a commit to disk for each row. When a step throws, COMMIT is not
    // reached and closing the connection rolls everything back.
    Statement(connection, "BEGIN").Step();
    for (const char* table : SCHEMA)
        Statement(connection, table).Step();
    for (const PuzzleRecord& record : records)
        Insert(connection, record);
    Statement(connection, "COMMIT").Step();
}

// A reward that makes no sense reads as none, which the checker reports.
int DailyReward(const Statement& row) {
    // A negative amount becomes 0 rather than flipping the sign: COINS with -30 would otherwise
    // read as 30 hints.
    const int amount = std::max(row.Int(DAILY_AMOUNT), 0);
    const std::string kind = row.Text(DAILY_KIND);
    return kind == HINTS ? amount : kind == COINS ? -amount : 0;
}

} // namespace

void WriteDatabase(const std::string& path, std::span<const PuzzleRecord> records) {
    const std::string draft = path + ".new";
    // A draft left by an interrupted run would make CREATE TABLE fail. Removing one that does not
    // exist is no error.
    std::filesystem::remove(draft);
    Fill(Connection(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), records);
    std::filesystem::rename(draft, path);
}

std::vector<PuzzleRecord> ReadDatabase(const std::string& path) {
    const Connection connection(path, SQLITE_OPEN_READONLY);
    std::vector<PuzzleRecord> records;
    for (const Table table : {Table::Normal, Table::Hard, Table::Daily}) {
        Statement row(connection, fmt::format("SELECT * FROM {}", NameOf(table)));
        while (row.Step()) {
            records.push_back({.place = {table, row.Int(GROUP), row.Int(NUMBER)},
                               .minMove = row.Int(MIN_MOVE),
                               .text = row.Text(TEXT),
                               .reward = table == Table::Daily ? DailyReward(row) : row.Int(REWARD)});
        }
    }
    return records;
}

} // namespace PuzzleGen
