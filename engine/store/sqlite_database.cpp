#include "engine/store/sqlite_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/base/log.h"

namespace engine {

namespace {

std::string timestampForFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char out[32];
  std::strftime(out, sizeof out, "%Y%m%d-%H%M%S", &parts);
  return out;
}

enum class OpenOutcome { Ready, Damaged, Failed };

// Failures of the machine rather than of the file: the file stays, and the game reports them
// (opening) or tells the player (saving).
bool failureOfTheMachine(int code) {
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
  }
}

// Runs the trial writes and undoes them. Tables of a near-right shape (a key that is not the
// primary key, a view, a trigger that refuses writes) fail here rather than at every save.
int tryWrites(sqlite3* db, std::string_view trial, std::string& error) {
  int code = sqlite3_exec(db, "SAVEPOINT store_check", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, std::string(trial).c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) error = sqlite3_errmsg(db);
  sqlite3_exec(db, "ROLLBACK TO store_check; RELEASE store_check", nullptr, nullptr, nullptr);
  return code;
}

OpenOutcome tryOpen(const std::filesystem::path& file, std::string_view schema, std::string_view trial, sqlite3*& db,
                    std::string& error) {
  db = nullptr;
  int code =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  const auto fail = [&](int failed) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(failed);
    const int primary = failed & 0xFF;
    sqlite3_close(db);
    db = nullptr;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenOutcome::Damaged : OpenOutcome::Failed;
  };
  const auto notTheGames = [&](const std::string& why) {
    error = "its tables are not the game's: " + why;
    sqlite3_close(db);
    db = nullptr;
    return OpenOutcome::Damaged;
  };
  if (code != SQLITE_OK) return fail(code);
  sqlite3_busy_timeout(db, 2000);
  sqlite3_extended_result_codes(db, 1);
  // A process killed mid-save loses nothing committed and keeps nothing half-written (WAL).
  // This process alone uses the file, so the journal's index lives in its memory rather than
  // in a mapped "-shm" file (exclusive locking, set before the first read): a mapped file that
  // cannot grow (a full disk) or that turns immutable kills the process with SIGBUS at its next
  // save or at close. No part of the database is mapped either. A file opened read-only keeps
  // the shared index, without which SQLite cannot read it; such a run writes none.
  const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
  const std::string modes = std::string(readOnly ? "" : "PRAGMA locking_mode=EXCLUSIVE;") +
                            "PRAGMA mmap_size=0; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
  code = sqlite3_exec(db, modes.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return fail(code);
  sqlite3_stmt* check = nullptr;
  code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code != SQLITE_OK) return fail(code);
  code = sqlite3_step(check);
  const bool healthy =
      code == SQLITE_ROW && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
  sqlite3_finalize(check);
  if (!healthy) {
    if (code != SQLITE_ROW && code != SQLITE_DONE) return fail(code);
    error = "integrity check failed";
    sqlite3_close(db);
    db = nullptr;
    return OpenOutcome::Damaged;
  }
  code = sqlite3_exec(db, std::string(schema).c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failureOfTheMachine(code) ? fail(code) : notTheGames(sqlite3_errmsg(db));
  std::string refused;
  code = tryWrites(db, trial, refused);
  if (code != SQLITE_OK && !failureOfTheMachine(code)) return notTheGames(refused);
  return OpenOutcome::Ready;
}

// Renames the file and its companions out of the way; false (and nothing renamed that can
// be put back) when the folder does not allow it.
bool moveAside(const std::filesystem::path& file, std::string& error) {
  const std::string suffix = ".damaged-" + timestampForFileName();
  for (const char* companion : {"", "-wal", "-shm"}) {
    const std::filesystem::path from = file.string() + companion;
    std::error_code failed;
    if (!std::filesystem::exists(from, failed)) continue;
    std::filesystem::rename(from, file.string() + suffix + companion, failed);
    if (failed) {
      error = failed.message();
      if (*companion) std::filesystem::rename(file.string() + suffix, file, failed);  // the main file back
      return false;
    }
  }
  log::error("store: " + file.string() + " was damaged; it was moved aside as " + file.filename().string() + suffix +
             " and a new, empty store begins");
  return true;
}

}  // namespace

SqliteDatabase::Opened SqliteDatabase::open(const std::filesystem::path& file, std::string_view schema,
                                            std::string_view trial) {
  Opened result;
  auto locked = SingleCopyLock::take(file);
  if (auto* refused = std::get_if<std::string>(&locked)) {
    result.error = *refused;
    log::error("store: " + result.error);
    return result;
  }
  SingleCopyLock& lock = std::get<SingleCopyLock>(locked);
  sqlite3* db = nullptr;
  std::string reason;
  OpenOutcome outcome = tryOpen(file, schema, trial, db, reason);
  if (outcome == OpenOutcome::Damaged) {
    log::warning("store: " + file.string() + " cannot be used: " + reason);
    std::string moveError;
    if (!moveAside(file, moveError)) {
      result.error = "The store " + file.string() + " is damaged (" + reason + ") and cannot be moved aside (" +
                     moveError +
                     "); it was left as it is. Move it out of the data folder or make the folder "
                     "writable, then start again.";
      log::error("store: " + result.error);
      return result;
    }
    if (auto refused = lock.retakeStore()) {
      result.error = *refused;
      log::error("store: " + result.error);
      return result;
    }
    outcome = tryOpen(file, schema, trial, db, reason);
  }
  if (outcome != OpenOutcome::Ready) {
    result.error = "Cannot open the store " + file.string() + ": " + reason +
                   ". The data folder and the store must be readable and writable.";
    log::error("store: " + result.error);
    return result;
  }
  struct stat opened {};
  if (::stat(file.c_str(), &opened) != 0) opened = {};  // then no later look finds it the same
  result.database.reset(new SqliteDatabase(db, std::move(lock), file, opened.st_dev, opened.st_ino));
  return result;
}

SqliteDatabase::SqliteDatabase(sqlite3* db, SingleCopyLock lock, std::filesystem::path file, dev_t device,
                               ino_t inode)
    : db_(db), lock_(std::move(lock)), file_(std::move(file)), device_(device), inode_(inode) {}

std::optional<std::string> SqliteDatabase::replaced() const {
  struct stat now {};
  if (::stat(file_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_) return std::nullopt;
  return file_.string() + " is no longer the file this run opened (it was moved, deleted or replaced)";
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }  // the locks go after

bool SqliteDatabase::execute(std::string_view sql, std::string_view what) {
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  logError(what);
  return false;
}

void SqliteDatabase::logError(std::string_view what) const {
  log::error("store: " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
}

SqliteStatement::SqliteStatement(const SqliteDatabase& database, std::string_view sql) : database_(database) {
  if (sqlite3_prepare_v3(database.handle(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement_, nullptr) != SQLITE_OK) {
    database.logError("preparing \"" + std::string(sql) + "\"");
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

bool SqliteStatement::step() {
  if (!statement_) return false;
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) database_.logError(sqlite3_sql(statement_));
  return false;
}

bool SqliteStatement::run() {
  if (!statement_) return false;
  const int code = runQuietly();
  if (code != SQLITE_DONE && code != SQLITE_ROW) database_.logError(sqlite3_sql(statement_));
  return code == SQLITE_DONE || code == SQLITE_ROW;
}

int SqliteStatement::runQuietly() {
  if (!statement_) return SQLITE_MISUSE;
  const int code = sqlite3_step(statement_);
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  return code;
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::columnIsInteger(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::columnIsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

}  // namespace engine
