#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One prepared statement of the progress database. Values are always bound as
// parameters, never pasted into the SQL. A statement that failed to prepare
// is inert: binding and stepping it fail, and it yields no rows.
class Query {
public:
    Query(sqlite3* db, std::string const& sql);

    bool prepared() const { return statement != nullptr; }

    // Resets the statement and binds the values at parameters 1, 2, 3, ...
    template <class... Values>
    bool bind(Values const&... values) {
        if (!statement)
            return false;
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        int index = 0;
        return (set(++index, values) && ...);
    }

    // Binds and steps once; true when the statement ran to its end.
    template <class... Values>
    bool execute(Values const&... values) {
        return bind(values...) && step() == SQLITE_DONE;
    }

    // Steps to the next row; false at the end or on an error (see finished).
    bool nextRow() { return step() == SQLITE_ROW; }
    // Whether the last step reached the end of the rows without an error.
    bool finished() const { return lastResult == SQLITE_DONE; }

    int64_t integer(int column) const { return statement ? sqlite3_column_int64(statement.get(), column) : 0; }
    // Whether the column holds an integer, not a real, a text, a blob or NULL.
    bool isInteger(int column) const {
        return statement && sqlite3_column_type(statement.get(), column) == SQLITE_INTEGER;
    }
    std::string text(int column) const;

private:
    int step();
    bool set(int index, int value);
    bool set(int index, long long value);
    bool set(int index, std::string_view value);

    std::shared_ptr<sqlite3_stmt> statement;
    int lastResult = SQLITE_MISUSE;
};
