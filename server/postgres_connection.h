#pragma once
// PostgreSQL connections (libpqxx) for several server processes sharing one database; the
// first to connect makes the tables.

#include <memory>
#include <string>

#include "server/sql_connection.h"

namespace snaptongue::boards {

// `url` as libpq takes it ("postgresql://user@host:port/database"); throws StoreError.
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url);

}  // namespace snaptongue::boards
