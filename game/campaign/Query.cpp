/*
 * Wraps one SQLite statement: the constructor prepares it, bind resets it and fills its parameters
 * through set, and step keeps the result code that finished reads later.
 */
#include "game/campaign/Query.h"

Query::Query(sqlite3* db, std::string const& sql) {
    sqlite3_stmt* raw = nullptr;
    if (db && sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &raw, nullptr) == SQLITE_OK && raw)
        statement.reset(raw, sqlite3_finalize);
}

std::string Query::text(int column) const {
    if (!statement)
        return {};
    auto const* bytes = reinterpret_cast<char const*>(sqlite3_column_text(statement.get(), column));
    // Read the length after the text: the text call may convert the value.
    int size = sqlite3_column_bytes(statement.get(), column);
    return bytes ? std::string(bytes, size_t(size)) : std::string();
}

int Query::step() {
    // Without a statement the result is neither a row nor done, so nextRow and finished both give
    // false.
    lastResult = statement ? sqlite3_step(statement.get()) : SQLITE_MISUSE;
    return lastResult;
}

// The set overloads do not test for a missing statement; bind does so before calling them.
bool Query::set(int index, int value) { return sqlite3_bind_int(statement.get(), index, value) == SQLITE_OK; }

bool Query::set(int index, long long value) { return sqlite3_bind_int64(statement.get(), index, value) == SQLITE_OK; }

bool Query::set(int index, std::string_view value) {
    // A null pointer would bind NULL, not the empty text.
    char const* bytes = value.data() ? value.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
    return sqlite3_bind_text64(statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}
