#pragma once
// SQLite connections to one database file, in WAL mode so that readers never wait for the
// writer; writers wait for each other up to a few seconds.

#include <memory>
#include <string>

#include "server/sql_connection.h"

namespace snaptongue::boards {

// Opens (creating it and its tables when new) the file; throws StoreError.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& file);

}  // namespace snaptongue::boards
