#include "tests/flow/SavedRows.h"

#include <sqlite3.h>

std::vector<std::string> savedRows(std::filesystem::path const& file, char const* sql) {
    std::vector<std::string> found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(statement, c));
                    row += (c ? "|" : "") + std::string(text ? text : "");
                }
                found.push_back(row);
            }
        } else {
            found.push_back(std::string("error: ") + sqlite3_errmsg(db));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}
