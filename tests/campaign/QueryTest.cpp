#include "game/campaign/Query.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace {

struct Connection {
    Connection() { sqlite3_open(":memory:", &db); }
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

// The one row the statement gives, its columns joined by '|'.
std::string row(Query& query) {
    if (!query.nextRow())
        return "no row";
    return query.text(0) + "|" + query.text(1) + "|" + query.text(2);
}

}

// A statement is bound again for every row of a save: a value left from the
// row before must never reach the next one.
TEST(Query, EachBindStartsFromNoValues) {
    Connection c;
    Query query(c.db, "SELECT quote(?), quote(?), quote(?)");
    ASSERT_TRUE(query.prepared());
    ASSERT_TRUE(query.bind(7, std::string_view("Ace Alex"), 3LL));
    EXPECT_EQ(row(query), "7|'Ace Alex'|3");
    ASSERT_TRUE(query.bind(8));
    EXPECT_EQ(row(query), "8|NULL|NULL") << "the values after the first are gone";
    // An empty name is the empty text, not NULL.
    ASSERT_TRUE(query.bind(9, std::string_view()));
    EXPECT_EQ(row(query), "9|''|NULL");
}

TEST(Query, AStatementThatDidNotPrepareYieldsNothing) {
    Connection c;
    for (sqlite3* db : {c.db, static_cast<sqlite3*>(nullptr)}) {
        Query query(db, "SELECT level FROM no_such_table");
        EXPECT_FALSE(query.prepared());
        EXPECT_FALSE(query.bind());
        EXPECT_FALSE(query.execute());
        EXPECT_FALSE(query.nextRow());
        EXPECT_FALSE(query.finished()) << "no rows is not the end of them";
        EXPECT_EQ(query.text(0), "");
        EXPECT_EQ(query.integer(0), 0);
        EXPECT_FALSE(query.isInteger(0));
    }
}
