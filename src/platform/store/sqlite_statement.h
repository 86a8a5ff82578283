/*
 * Wraps one SQLite statement for its whole life: prepare, bind, step, read the columns, and reset
 * to run again. The bool test tells whether preparing worked and comes before any other use.
 * Bindings count from 1, columns from 0.
 */
#pragma once
// A prepared SQLite statement that finalises itself, with the few bindings and readings the store needs.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
            _statement = nullptr;
    }
    // Finalising a null statement does nothing, so a failed preparation needs no special case.
    ~SqliteStatement() { sqlite3_finalize(_statement); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    explicit operator bool() const { return _statement != nullptr; }

    void Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the text may go away before Step. The
        // length is passed, so no closing zero is needed.
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t number) { sqlite3_bind_int64(_statement, index, number); }
    void Bind(int index, double number) { sqlite3_bind_double(_statement, index, number); }
    void BindNull(int index) { sqlite3_bind_null(_statement, index); }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(_statement); }
    // Makes the statement ready to run again with new bindings.
    void Reset() {
        sqlite3_reset(_statement);
        // sqlite3_reset alone keeps the bound values.
        sqlite3_clear_bindings(_statement);
    }

    // Ask for the type before reading the value: a read that converts can leave the type
    // undefined.
    int Type(int column) const { return sqlite3_column_type(_statement, column); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
    double Real(int column) const { return sqlite3_column_double(_statement, column); }
    std::string Text(int column) const {
        // Taking the bytes with their length keeps zeros inside a text. SQLite gives a null
        // pointer for NULL and for an empty value; both read as an empty string.
        auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                     : std::string();
    }

private:
    sqlite3_stmt* _statement = nullptr;
};
