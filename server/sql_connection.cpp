/*
 * Reads column values as numbers or text, whichever form the database gave them, and keeps idle
 * connections on a stack for reuse.
 */
#include "server/sql_connection.h"

#include <charconv>

#include "server/board_store.h"

namespace snaptongue::boards {

// Null reads as 0. Text must be a number to its last character: "42" gives 42, while "", "42 " and
// a number too large for 64 bits throw StoreError.
int64_t AsInt(const SqlValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        int64_t number = 0;
        const auto [end, error] =
            std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) return number;
        throw StoreError("the database answered '" + *text + "' for a number");
    }
    return 0;
}

std::string AsText(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return {};
}

std::unique_ptr<SqlConnection> ConnectionPool::Take() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    // Opened outside the lock, so a slow open does not hold up threads that take or give back idle
    // connections.
    return factory_();
}

void ConnectionPool::Give(std::unique_ptr<SqlConnection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
}

}  // namespace snaptongue::boards
