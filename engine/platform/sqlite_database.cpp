/*
 * Opens a SQLite file under a process lock, checks it, and wraps the connection and its prepared
 * statements. Opening takes the lock first, then tries the file; a damaged one is renamed and the
 * attempt repeated once. The resulting database object owns both the connection and the lock
 * descriptor. Statements borrow that object, so they must be destroyed before it. Their cycle is
 * bind, step or run, read the columns, then reset.
 */
#include "engine/platform/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/platform/log.h"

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

// Holds an exclusive lock on "<file>.lock" for as long as the descriptor stays open; the
// system drops it when the process ends, however it ends.
int lockFor(const std::filesystem::path& file, std::string& error) {
  const std::string lockPath = file.string() + ".lock";
  // O_CLOEXEC keeps the descriptor out of programs started by the game; one that inherited it
  // would hold the lock after the game had ended.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "Cannot create " + lockPath + ": " + std::strerror(errno);
    return -1;
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
  // process.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    error = held ? "Another copy of the game is already running with the data folder " +
                       file.parent_path().string() + ". Close it and start again."
                 : "Cannot lock " + lockPath + ": " + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

enum class OpenOutcome { Ready, Damaged, Failed };

// On Ready the caller owns db; on the other outcomes it is already closed and null, and error
// holds the reason. Damaged tells open that the file may be moved aside, Failed that it must stay
// where it is.
OpenOutcome tryOpen(const std::filesystem::path& file, std::string_view schema, std::string_view probe, sqlite3*& db,
                    std::string& error) {
  db = nullptr;
  // NOMUTEX leaves out the connection's own locking, so two threads must not use it at the same
  // time.
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
  const auto fail = [&](int failed) {
    // A failed open usually still yields a handle, which carries the message and has to be closed;
    // db is null only when none could be allocated.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(failed);
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX, 779, gives 11,
    // which is SQLITE_CORRUPT.
    const int primary = failed & 0xFF;
    sqlite3_close(db);
    db = nullptr;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenOutcome::Damaged : OpenOutcome::Failed;
  };
  if (code != SQLITE_OK) return fail(code);
  sqlite3_busy_timeout(db, 2000);
  sqlite3_extended_result_codes(db, 1);
  // A process killed mid-save loses nothing committed and keeps nothing half-written.
  code = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
  // Opening does not yet read the file, so one that is not a database is first noticed here, as
  // SQLITE_NOTADB.
  if (code != SQLITE_OK) return fail(code);
  sqlite3_stmt* check = nullptr;
  code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code != SQLITE_OK) return fail(code);
  code = sqlite3_step(check);
  // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first is
  // enough to decide.
  const bool healthy = code == SQLITE_ROW &&
                       std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
  sqlite3_finalize(check);
  if (!healthy) {
    // An error while stepping is judged by its code, so a busy file counts as Failed and is not
    // moved aside.
    if (code != SQLITE_ROW && code != SQLITE_DONE) return fail(code);
    error = "integrity check failed";
    sqlite3_close(db);
    db = nullptr;
    return OpenOutcome::Damaged;
  }
  // The copy supplies the terminating zero that sqlite3_exec needs and a string_view does not
  // promise.
  code = sqlite3_exec(db, std::string(schema).c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return fail(code);
  // Tables of another shape under the same names: not this game's store.
  if (sqlite3_exec(db, std::string(probe).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = std::string("its tables are not the game's: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    db = nullptr;
    return OpenOutcome::Damaged;
  }
  return OpenOutcome::Ready;
}

void moveAside(const std::filesystem::path& file) {
  const std::string suffix = ".damaged-" + timestampForFileName();
  // The journal companions move under the matching name, so that SQLite finds them beside the
  // renamed file and the new store does not meet an old journal: x.db-wal becomes
  // x.db.damaged-<time>-wal.
  for (const char* companion : {"", "-wal", "-shm"}) {
    const std::filesystem::path from = file.string() + companion;
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored))
      std::filesystem::rename(from, file.string() + suffix + companion, ignored);
  }
  log::error("store: " + file.string() + " was damaged; it was moved aside as " + file.filename().string() +
             suffix + " and a new, empty store begins");
}

}  // namespace

SqliteDatabase::Opened SqliteDatabase::open(const std::filesystem::path& file, std::string_view schema,
                                            std::string_view probe) {
  Opened result;
  // The lock comes before any look at the file, so a second copy cannot check or rename a store in
  // use. It lies on a separate file, which moveAside leaves in place.
  const int lockFd = lockFor(file, result.error);
  if (lockFd < 0) {
    log::error("store: " + result.error);
    return result;
  }
  sqlite3* db = nullptr;
  std::string reason;
  OpenOutcome outcome = tryOpen(file, schema, probe, db, reason);
  if (outcome == OpenOutcome::Damaged) {
    log::warning("store: " + file.string() + " cannot be read: " + reason);
    moveAside(file);
    // There is no third attempt: a second Damaged is reported as an error like Failed.
    outcome = tryOpen(file, schema, probe, db, reason);
  }
  if (outcome != OpenOutcome::Ready) {
    ::close(lockFd);
    result.error = "Cannot open the store " + file.string() + ": " + reason;
    log::error("store: " + result.error);
    return result;
  }
  // The constructor is private, so std::make_shared could not call it. From here the object closes
  // lockFd.
  result.database.reset(new SqliteDatabase(db, lockFd));
  return result;
}

SqliteDatabase::SqliteDatabase(sqlite3* db, int lockFd) : db_(db), lockFd_(lockFd) {}

SqliteDatabase::~SqliteDatabase() {
  // sqlite3_close refuses while prepared statements remain, so these must be finalized earlier.
  // The lock goes last, so that the next process starts only after the connection is closed.
  sqlite3_close(db_);
  ::close(lockFd_);
}

bool SqliteDatabase::execute(std::string_view sql, std::string_view what) {
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  logError(what);
  return false;
}

void SqliteDatabase::logError(std::string_view what) const {
  log::error("store: " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
}

SqliteStatement::SqliteStatement(const SqliteDatabase& database, std::string_view sql) : database_(database) {
  // PERSISTENT tells SQLite that the statement will be kept and reused for long. If preparing
  // fails, statement_ is null and step and run return false.
  if (sqlite3_prepare_v3(database.handle(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement_, nullptr) != SQLITE_OK) {
    database.logError("preparing \"" + std::string(sql) + "\"");
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // Parameters count from 1, columns from 0. TRANSIENT makes SQLite copy the text, so the caller's
  // view may end after this call. A statement that has been stepped must be reset before it is
  // bound again.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

// Does not reset: the columns stay readable until the next step or reset, and the caller resets
// when done.
bool SqliteStatement::step() {
  if (!statement_) return false;
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) database_.logError(sqlite3_sql(statement_));
  return false;
}

bool SqliteStatement::run() {
  if (!statement_) return false;
  const int code = sqlite3_step(statement_);
  if (code != SQLITE_DONE && code != SQLITE_ROW) database_.logError(sqlite3_sql(statement_));
  reset();
  return code == SQLITE_DONE || code == SQLITE_ROW;
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps bound values; clearing them makes a parameter left unbound next time NULL
  // instead of the previous value.
  sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::columnIsInteger(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::columnIsText(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_TEXT; }

int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The byte count is asked for after the text, so it matches the UTF-8 form, and zeros inside the
  // text are kept. NULL becomes an empty string.
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

}  // namespace engine
