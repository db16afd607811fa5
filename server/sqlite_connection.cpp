/*
 * Runs the board store's SQL on one SQLite file. Opening sets the waiting time, the journal mode
 * and the tables; after that, Run finds or prepares a statement, binds its parameters, steps
 * through the rows and copies each column into an SqlValue. A failed open, prepare, bind or step
 * becomes a StoreError with SQLite's own message. Prepared statements stay with their connection
 * until it closes, so each run first clears what the one before left behind.
 */
#include "server/sqlite_connection.h"

#include <sqlite3.h>

#include <map>

#include "server/board_sql.h"
#include "server/board_store.h"

namespace snaptongue::boards {
namespace {

class SqliteConnection final : public SqlConnection {
  public:
    explicit SqliteConnection(const std::string& file) {
        // NOMUTEX leaves out SQLite's own lock on the connection: two threads must not use one at
        // once, which the pool's handing out sees to.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // SQLite usually gives a handle even when opening fails. The handle holds the message,
            // so it is read before the close.
            const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open the database " + file + ": " + why);
        }
        // In milliseconds. Set before the statements below, since they too may meet a lock that
        // another connection holds.
        sqlite3_busy_timeout(db_, 5000);
        Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
        Exec(sql::Schema("INTEGER PRIMARY KEY").c_str());
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones.
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    std::vector<SqlRow> Run(const char* sql, const std::vector<SqlValue>& params) override {
        sqlite3_stmt* statement = Prepared(sql);
        // A run that threw part-way left its statement active, and SQLite takes no new bindings
        // until it is reset. Clearing them makes a parameter that is not given this time null
        // instead of the last run's value.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        // By name: "$2" may come before "$1" in a statement's text.
        for (size_t i = 0; i < params.size(); ++i) {
            const std::string name = "$" + std::to_string(i + 1);
            const int index = sqlite3_bind_parameter_index(statement, name.c_str());
            if (index == 0) throw StoreError("a statement has no parameter " + name);
            Bind(statement, index, params[i]);
        }
        std::vector<SqlRow> rows;
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) Fail("cannot run a statement");
            SqlRow& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                row.push_back(Column(statement, c));
        }
        // Kept now, before another statement on this connection changes it. A SELECT leaves
        // SQLite's count as the last INSERT, UPDATE or DELETE set it.
        changes_ = sqlite3_changes(db_);
        sqlite3_reset(statement);
        return rows;
    }
    int64_t Changes() override { return changes_; }
    // Immediate: the writer takes its lock at once, so two writers never deadlock half-way.
    void Begin() override { Exec("BEGIN IMMEDIATE"); }
    void Commit() override { Exec("COMMIT"); }
    void Rollback() override { Exec("ROLLBACK"); }

  private:
    [[noreturn]] void Fail(const std::string& what) {
        throw StoreError(what + ": " + sqlite3_errmsg(db_));
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail("cannot run " + std::string(sql, 0, 40));
    }
    sqlite3_stmt* Prepared(const char* sql) {
        auto found = statements_.find(sql);
        if (found != statements_.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        // PERSISTENT tells SQLite that the statement will be kept for long; -1 reads the text up
        // to its terminating zero.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK)
            Fail("cannot prepare a statement");
        statements_.emplace(sql, statement);
        return statement;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long the
    // caller's string lives.
    void Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
        int result = SQLITE_OK;
        if (const auto* number = std::get_if<int64_t>(&value))
            result = sqlite3_bind_int64(statement, index, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            result = sqlite3_bind_text(statement, index, text->data(),
                                       static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            result = sqlite3_bind_null(statement, index);
        if (result != SQLITE_OK) Fail("cannot bind a value");
    }
    // Real numbers and blobs come back as strings as well. The length is the column's byte count,
    // so a zero byte inside does not cut the value short.
    static SqlValue Column(sqlite3_stmt* statement, int c) {
        switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                return static_cast<int64_t>(sqlite3_column_int64(statement, c));
            case SQLITE_NULL:
                return nullptr;
            default:
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                   static_cast<size_t>(sqlite3_column_bytes(statement, c)));
        }
    }

    sqlite3* db_ = nullptr;
    // Keyed by the statement's address: every statement is a constant of board_sql.h.
    std::map<const char*, sqlite3_stmt*> statements_;
    int64_t changes_ = 0;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& file) {
    return std::make_unique<SqliteConnection>(file);
}

}  // namespace snaptongue::boards
