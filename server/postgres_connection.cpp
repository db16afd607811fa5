/*
 * Runs SQL over one libpqxx connection, one transaction at a time. The constructor makes the
 * tables; after that a caller goes through Begin, its Run calls, and then Commit or Rollback,
 * since Run works in the transaction held by work_. Statements are prepared on first use and found
 * again by name in later transactions.
 */
#include "server/postgres_connection.h"

#include <map>
#include <pqxx/pqxx>

#include "server/board_sql.h"
#include "server/board_store.h"

namespace snaptongue::boards {
namespace {

// Server processes starting together take turns at making the tables.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(2801)";

class PostgresConnection final : public SqlConnection {
  public:
    // The try covers the whole constructor, so a failure to connect in the initializer also
    // becomes a StoreError.
    explicit PostgresConnection(const std::string& url) try : connection_(url) {
        pqxx::work schema(connection_);
        // Must come before the schema statement: the lock is held until this transaction ends, so
        // a second server waits here and then finds the tables made.
        schema.exec(kSchemaLock);
        schema.exec(sql::Schema("BIGSERIAL PRIMARY KEY"));
        schema.commit();
    } catch (const std::exception& e) {
        throw StoreError(std::string("cannot use the PostgreSQL database: ") + e.what());
    }

    std::vector<SqlRow> Run(const char* sql, const std::vector<SqlValue>& params) override {
        std::vector<std::string> texts;
        for (const SqlValue& value : params) texts.push_back(AsText(value));
        try {
            const pqxx::result result =
                work_->exec_prepared(Prepared(sql), pqxx::prepare::make_dynamic_params(texts));
            // Overwritten by each successful Run, so Changes must be read before the next
            // statement.
            changes_ = result.affected_rows();
            std::vector<SqlRow> rows;
            for (const auto& row : result) {
                SqlRow& out = rows.emplace_back();
                for (const auto& field : row) {
                    // NULL stays distinct from an empty string. Other fields are copied as text,
                    // so the rows outlive the result.
                    if (field.is_null())
                        out.emplace_back(nullptr);
                    else
                        out.emplace_back(std::string(field.c_str(), field.size()));
                }
            }
            return rows;
        } catch (const std::exception& e) {
            throw StoreError(std::string("PostgreSQL: ") + e.what());
        }
    }
    int64_t Changes() override { return changes_; }
    // libpqxx allows one open transaction per connection, so the last one must be committed or
    // rolled back first.
    void Begin() override { work_ = std::make_unique<pqxx::work>(connection_); }
    void Commit() override {
        work_->commit();
        work_.reset();
    }
    void Rollback() override {
        if (work_) work_->abort();
        work_.reset();
    }

  private:
    const std::string& Prepared(const char* sql) {
        auto found = names_.find(sql);
        if (found != names_.end()) return found->second;
        // Names are never removed, so the map's size gives an unused one: s0, then s1.
        const std::string name = "s" + std::to_string(names_.size());
        connection_.prepare(name, sql);
        return names_.emplace(sql, name).first->second;
    }

    pqxx::connection connection_;
    // Declared after connection_ so that it is destroyed first, while the connection still exists.
    std::unique_ptr<pqxx::work> work_;
    // Keyed by the statement's address: every statement is a constant of board_sql.h.
    std::map<const char*, std::string> names_;
    int64_t changes_ = 0;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url) {
    return std::make_unique<PostgresConnection>(url);
}

}  // namespace snaptongue::boards
