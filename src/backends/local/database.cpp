/*
 * Runs SQL in two steps: prepared compiles a text once and keeps the statement, then rows binds
 * the parameters, collects every result row and resets the statement for its next use. Results are
 * copied out, so they outlive it.
 */
#include "backends/local/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace dovrel {
namespace {

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until rows
  // has finished stepping.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row currentRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const std::int64_t number = sqlite3_column_int64(statement, column);
    // A NULL column gives a null pointer here, which becomes an empty string, and 0 as the number.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.push_back({number, text ? text : ""});
  }
  return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  // Owned before the check, because a failed open usually still yields a connection that must be
  // closed and holds the error message.
  connection_.reset(connection);
  check(status);
  check(sqlite3_busy_timeout(connection, static_cast<int>(patience.count())));
}

sqlite3_stmt* Database::prepared(const char* sql) {
  // The key is the address of the literal, not its characters.
  auto& statement = statements_[sql];
  if (!statement) {
    sqlite3_stmt* made = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &made, nullptr));
    statement.reset(made);
  }
  return statement.get();
}

std::vector<Database::Row> Database::rows(sqlite3_stmt* statement,
                                          std::initializer_list<Parameter> parameters) {
  int index = 0;
  for (const Parameter& parameter : parameters) {
    check(std::visit([&](auto value) { return bind(statement, ++index, value); }, parameter));
  }
  std::vector<Row> found;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) found.push_back(currentRow(statement));
  // Comes before the throw, so a failed statement is also reset.
  sqlite3_reset(statement);
  if (status != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(status));
  return found;
}

void Database::check(int status) const {
  if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace dovrel
