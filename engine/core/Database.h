#pragma once

#include "engine/core/Error.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// What every call on a Database or a Statement throws when SQLite refuses it.
class DatabaseError : public Error {
public:
    explicit DatabaseError(sqlite3* connection);

    // True when the fault lies in what the file holds, and not in reaching it.
    bool IsDamage() const { return damage; }

private:
    bool damage;
};

// One prepared SQL statement, which can be run again and again. It must not outlive its Database.
class Statement {
public:
    enum class Type { Integer, Real, Text, Null };

    // Rewinds the statement, and gives its `?` marks these values in order: ints, doubles or texts.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        Rewind();
        [[maybe_unused]] int index = 0;
        (BindAt(++index, values), ...);
        return *this;
    }

    // Runs to the next row of the result; false when there is none.
    bool Step();

    // Of the row that Step reached. Columns count from 0.
    Type TypeOf(int column) const;
    int Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    explicit Statement(sqlite3_stmt* prepared);

    void Rewind();
    void BindAt(int index, int value);
    void BindAt(int index, double value);
    void BindAt(int index, std::string_view value);
    void Check(int status) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

// An open SQLite file.
class Database {
public:
    // ReadWrite makes the file when it is missing.
    enum class Access { ReadOnly, ReadWrite };

    Database(const std::string& path, Access access);

    // Runs statements that take no values, and drops their results.
    void Execute(const std::string& sql);
    Statement Prepare(std::string_view sql);

    // Keeps all that `writes` does or, when anything throws, none of it.
    template <class Writes>
    void Transact(Writes&& writes) {
        Execute("BEGIN IMMEDIATE");
        try {
            writes();
            Execute("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void RollBack() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Engine
