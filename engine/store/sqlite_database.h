#pragma once
// One SQLite database file of the data folder, opened for this process alone: it holds locks
// on the folder and on the file (single_copy_lock.h), and a database opened for writing uses
// exclusive locking, so no other connection reads it meanwhile. WAL journal; a damaged file,
// or one whose tables do not take the game's writes, is moved aside (with a log line) and a
// fresh one started; when it cannot be moved aside it is left alone and the open fails. A
// second copy of the game that finds the folder in use is refused with a clear message.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/single_copy_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteDatabase {
 public:
  struct Opened {
    std::shared_ptr<SqliteDatabase> database;  // empty on failure
    std::string error;                         // why, in words for the user
  };
  // `schema` runs on every open (CREATE TABLE IF NOT EXISTS ...); then `trial`, statements
  // that write and read every column the program uses, runs and is undone: failing for
  // anything but the machine (a read-only file, a full disk), the file counts as damaged.
  static Opened open(const std::filesystem::path& file, std::string_view schema, std::string_view trial);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* handle() const { return db_; }
  // Nothing while the file's path still names the file opened; else why not, for the log. A
  // store moved or replaced under the running game would take saves no start reads.
  std::optional<std::string> replaced() const;
  // Runs statements without results; false (and a log line naming `what`) on failure.
  bool execute(std::string_view sql, std::string_view what);
  void logError(std::string_view what) const;

 private:
  SqliteDatabase(sqlite3* db, SingleCopyLock lock, std::filesystem::path file, dev_t device, ino_t inode);
  sqlite3* db_;
  SingleCopyLock lock_;
  std::filesystem::path file_;
  dev_t device_;  // the identity of the file opened
  ino_t inode_;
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
  // Steps once and resets; false on error (logged).
  bool run();
  // The same without a log line: the result code, SQLITE_DONE or SQLITE_ROW on success.
  int runQuietly();
  void reset();
  bool columnIsInteger(int column) const;
  bool columnIsNull(int column) const;
  int64_t integer(int column) const;
  // Any value as text: a blob's bytes, a number's digits.
  std::string text(int column) const;

 private:
  const SqliteDatabase& database_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
