#pragma once
// One SQLite database file of the data folder, opened for this process alone. WAL journal;
// a damaged file is moved aside (with a log line) and a fresh one started; a second copy
// of the game that finds the file in use is refused with a clear message.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteDatabase {
 public:
  struct Opened {
    std::shared_ptr<SqliteDatabase> database;  // empty on failure
    std::string error;                         // why, in words for the user
  };
  // `schema` runs on every open (CREATE TABLE IF NOT EXISTS ...); then `probe`, statements
  // that read every column the program uses, must run too, or the file counts as damaged.
  static Opened open(const std::filesystem::path& file, std::string_view schema, std::string_view probe);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* handle() const { return db_; }
  // Runs statements without results; false (and a log line naming `what`) on failure.
  bool execute(std::string_view sql, std::string_view what);
  void logError(std::string_view what) const;

 private:
  SqliteDatabase(sqlite3* db, int lockFd);
  sqlite3* db_;
  int lockFd_;
};

// A prepared statement, reset after each use.
class SqliteStatement {
 public:
  SqliteStatement(const SqliteDatabase& database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, int64_t value);
  // True while a row is ready; false at the end or on error (logged).
  bool step();
  // Steps once and resets; false on error.
  bool run();
  void reset();
  bool columnIsInteger(int column) const;
  bool columnIsText(int column) const;
  int64_t integer(int column) const;
  std::string text(int column) const;

 private:
  const SqliteDatabase& database_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
