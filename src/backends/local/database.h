#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dovrel {

/// A connection to a SQLite file. Every failure throws std::runtime_error with SQLite's reason.
/// Closing it rolls back a transaction that was not committed.
class Database {
 public:
  using Parameter = std::variant<std::int64_t, std::string_view>;

  /// One column of a row, read both ways.
  struct Field {
    std::int64_t number;
    std::string text;
  };
  using Row = std::vector<Field>;

  /// Makes the file if it is missing. A lock held by another is waited for during `patience`.
  Database(const std::filesystem::path& file, std::chrono::milliseconds patience);

  /// Runs one statement. Its text must be a constant, so that values can only get in as parameters.
  template <std::size_t N>
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): only a literal fits
  std::vector<Row> run(const char (&sql)[N], std::initializer_list<Parameter> parameters = {}) {
    return rows(prepared(sql), parameters);
  }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* prepared(const char* sql);
  std::vector<Row> rows(sqlite3_stmt* statement, std::initializer_list<Parameter> parameters);
  void check(int status) const;

  std::unique_ptr<sqlite3, Closer> connection_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace dovrel
