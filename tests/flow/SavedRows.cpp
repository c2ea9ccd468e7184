/*
 * Runs one SQL text over a read-only SQLite connection that is opened and closed within the call,
 * building one string for each row that sqlite3_exec hands to the callback.
 */
#include "tests/flow/SavedRows.h"

#include <sqlite3.h>

std::vector<std::string> savedRows(std::filesystem::path const& file, char const* sql) {
    std::vector<std::string> found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and closing a null one does
        // nothing.
        sqlite3_close(db);
        return {"cannot open"};
    }
    auto collect = [](void* to, int n, char** values, char**) {
        std::string row;
        for (int i = 0; i < n; ++i)
            row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(to)->push_back(row);
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db, sql, collect, &found, &error) != SQLITE_OK)
        found.push_back(std::string("error: ") + (error ? error : sqlite3_errmsg(db)));
    sqlite3_free(error);
    sqlite3_close(db);
    return found;
}
