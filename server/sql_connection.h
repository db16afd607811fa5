#pragma once
// The little the board store asks of a database: run one prepared statement with its
// parameters and read the rows back, inside a transaction. SQLite and PostgreSQL each give one;
// a pool hands a connection to one thread at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace snaptongue::boards {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

// Columns as the store reads them (PostgreSQL answers every value as text).
int64_t AsInt(const SqlValue& value);
std::string AsText(const SqlValue& value);

class SqlConnection {
  public:
    virtual ~SqlConnection() = default;
    // Statements are prepared once per connection and kept.
    virtual std::vector<SqlRow> Run(const char* sql, const std::vector<SqlValue>& params) = 0;
    // The number of rows the last INSERT or UPDATE changed.
    virtual int64_t Changes() = 0;
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

class ConnectionPool {
  public:
    using Factory = std::function<std::unique_ptr<SqlConnection>()>;
    explicit ConnectionPool(Factory factory) : factory_(std::move(factory)) {}

    // Runs `work` in one transaction on a connection of its own; a throw rolls it back.
    template <class Work>
    auto Transaction(Work&& work) {
        std::unique_ptr<SqlConnection> connection = Take();
        connection->Begin();
        try {
            if constexpr (std::is_void_v<decltype(work(*connection))>) {
                work(*connection);
                connection->Commit();
                Give(std::move(connection));
            } else {
                auto result = work(*connection);
                connection->Commit();
                Give(std::move(connection));
                return result;
            }
        } catch (...) {
            try {
                connection->Rollback();
                Give(std::move(connection));
            } catch (...) {
                // A connection that cannot roll back is dropped; the next call opens another.
            }
            throw;
        }
    }

  private:
    std::unique_ptr<SqlConnection> Take();
    void Give(std::unique_ptr<SqlConnection> connection);

    Factory factory_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

}  // namespace snaptongue::boards
