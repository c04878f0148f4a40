/*
 * Wraps SQLite's C handles so that they are released by their owners, and turns refused calls into
 * DatabaseError. A Database opens the file and prepares statements; a Statement is then bound,
 * stepped, and read column by column while Step returns true. Both take the error's text and kind
 * from the connection, which remembers only its latest failure.
 */
#include "engine/core/Database.h"

#include <sqlite3.h>

namespace Engine {
namespace {

// SQLITE_ERROR is the answer to sound SQL when the file lacks the tables or columns that it names.
bool MeansDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

} // namespace

// Build this before any other call on the connection, since that could replace the error that it
// reads.
DatabaseError::DatabaseError(sqlite3* connection)
    : Error("{}", sqlite3_errmsg(connection)), damage(MeansDamage(sqlite3_errcode(connection))) {}

Statement::Statement(sqlite3_stmt* prepared) : statement(prepared, sqlite3_finalize) {}

bool Statement::Step() {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        Check(status);
    return status == SQLITE_ROW;
}

Statement::Type Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_NULL:
        return Type::Null;
    default:
        // Blobs land here too, and are read as text.
        return Type::Text;
    }
}

int Statement::Int(int column) const {
    return sqlite3_column_int(statement.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length. Passing the count keeps embedded zero bytes; NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void Statement::Rewind() {
    // The result is ignored because it only repeats the failure of the last step, which Step has
    // already thrown. Bound values survive a reset.
    sqlite3_reset(statement.get());
}

void Statement::BindAt(int index, int value) {
    Check(sqlite3_bind_int(statement.get(), index, value));
}

void Statement::BindAt(int index, double value) {
    Check(sqlite3_bind_double(statement.get(), index, value));
}

void Statement::BindAt(int index, std::string_view value) {
    // An empty view may point nowhere, which SQLite would store as NULL.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    Check(sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK)
        throw DatabaseError(sqlite3_db_handle(statement.get()));
}

Database::Database(const std::string& path, Access access) : connection(nullptr, sqlite3_close_v2) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite usually hands over a connection even when opening fails. Owning it before the check
    // gets it closed when the constructor throws.
    connection.reset(opened);
    if (status != SQLITE_OK)
        throw DatabaseError(opened);
}

void Database::Execute(const std::string& sql) {
    if (sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError(connection.get());
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    // The length is passed because a view need not end in a zero byte.
    if (sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK)
        throw DatabaseError(connection.get());
    return Statement(prepared);
}

void Database::RollBack() noexcept {
    // This fails, harmlessly, after an error that has ended the transaction by itself.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace Engine
