/*
 * Keeps keys and values in the table "entries" through five statements prepared once and reused.
 * Reads bind, step, copy the result and reset, so the shared statement is free for the next call.
 * Single writes pass through write, which reports success or a classified failure to the base
 * class. Write groups become SQLite transactions, begun and ended by the base class through
 * beginGroup and endGroup.
 */
#include "engine/platform/sqlite_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/platform/log.h"

namespace engine {

namespace {

// What the player is told: a full disk (a file-size limit counts as one) or a store that
// cannot be written, told apart from any other failure. SQLite does not always keep the
// system's error of a failed write, so `lastErrno` is errno taken right after the call.
KeyValueStore::SaveFailure failureOf(sqlite3* db, int code, int lastErrno) {
  using Cause = KeyValueStore::SaveFailure::Cause;
  const int primary = code & 0xff;
  // SQLite's own record of the system error is preferred; errno from the caller fills in when that
  // is zero.
  const int system = sqlite3_system_errno(db) ? sqlite3_system_errno(db) : lastErrno;
  // Only for these two codes is the system error taken as the cause; with others, errno may come
  // from something unrelated.
  const bool systemError = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
  Cause cause = Cause::Other;
  if (primary == SQLITE_FULL || (systemError && (system == ENOSPC || system == EFBIG || system == EDQUOT)))
    cause = Cause::Full;
  else if (primary == SQLITE_READONLY || primary == SQLITE_PERM ||
           (systemError && (system == EROFS || system == EACCES || system == EPERM)))
    cause = Cause::ReadOnly;
  std::string detail = sqlite3_errmsg(db);
  if (systemError && system) detail += std::string(" (") + std::strerror(system) + ")";
  return {cause, detail};
}

}  // namespace

// The statements refer to the database, so they must go first. SqliteStore declares database_
// before statements_, and members are destroyed in reverse order.
struct SqliteStore::Statements {
  explicit Statements(const SqliteDatabase& db)
      : find(db, "SELECT value FROM entries WHERE key = ?1"),
        put(db, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
        remove(db, "DELETE FROM entries WHERE key = ?1"),
        removeAll(db, "DELETE FROM entries"),
        listKeys(db, "SELECT key FROM entries") {}
  SqliteStatement find, put, remove, removeAll, listKeys;
};

SqliteStore::SqliteStore(std::shared_ptr<SqliteDatabase> database)
    : database_(std::move(database)), statements_(std::make_unique<Statements>(*database_)) {}

// Defined here because the unique_ptr needs the complete Statements type to delete it.
SqliteStore::~SqliteStore() = default;

bool SqliteStore::hasKey(std::string_view key) const {
  SqliteStatement& find = statements_->find;
  const bool found = find.bind(1, key).step();
  find.reset();
  return found;
}

int SqliteStore::getInt(std::string_view key, int fallback) const {
  SqliteStatement& find = statements_->find;
  int result = fallback;
  // A value stored as text is not converted: it gives the fallback, as a missing key does.
  if (find.bind(1, key).step() && find.columnIsInteger(0)) {
    const int64_t value = find.integer(0);
    // The column holds 64 bits: 3000000000 exceeds the int maximum 2147483647, so the fallback is
    // returned.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
      result = static_cast<int>(value);
    else
      log::warning("store: the integer under \"" + std::string(key) + "\" is out of range; read as missing");
  }
  find.reset();
  return result;
}

std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
  SqliteStatement& find = statements_->find;
  std::string result(fallback);
  if (find.bind(1, key).step() && find.columnIsText(0)) result = find.text(0);
  // Runs only after text(0) has copied the value, since a reset ends the row it is read from.
  find.reset();
  return result;
}

void SqliteStore::setInt(std::string_view key, int value) { write(statements_->put.bind(1, key).bind(2, int64_t{value})); }

void SqliteStore::setString(std::string_view key, std::string_view value) {
  write(statements_->put.bind(1, key).bind(2, value));
}

void SqliteStore::deleteKey(std::string_view key) { write(statements_->remove.bind(1, key)); }

void SqliteStore::deleteAll() { write(statements_->removeAll); }

void SqliteStore::write(SqliteStatement& statement) {
  if (skippingWrites()) {
    // The caller has already bound its values, so they are cleared here although nothing runs.
    statement.reset();
    return;
  }
  // Zeroed so that an older error is not taken for this write's cause, and copied right after the
  // call, before other calls can change it.
  errno = 0;
  const int code = statement.runQuietly();
  const int lastErrno = errno;
  writeDone(code == SQLITE_DONE ? std::nullopt : std::optional(failureOf(database_->handle(), code, lastErrno)));
}

std::vector<std::string> SqliteStore::keys() const {
  std::vector<std::string> out;
  SqliteStatement& list = statements_->listKeys;
  while (list.step()) out.push_back(list.text(0));
  list.reset();
  return out;
}

std::optional<KeyValueStore::SaveFailure> SqliteStore::execute(const char* sql) {
  errno = 0;
  const int code = sqlite3_exec(database_->handle(), sql, nullptr, nullptr, nullptr);
  const int lastErrno = errno;
  if (code == SQLITE_OK) return std::nullopt;
  return failureOf(database_->handle(), code, lastErrno);
}

// IMMEDIATE takes the write lock now, so a locked database shows at the start of the group and not
// at its first write.
std::optional<KeyValueStore::SaveFailure> SqliteStore::beginGroup() { return execute("BEGIN IMMEDIATE"); }

std::optional<KeyValueStore::SaveFailure> SqliteStore::endGroup(bool keep) {
  std::optional<SaveFailure> failure = keep ? execute("COMMIT") : std::nullopt;
  // A failed write may have ended the transaction already (SQLite rolls back on a full disk).
  if (!sqlite3_get_autocommit(database_->handle()) && execute("ROLLBACK"))
    database_->logError("undoing a failed save");
  return failure;
}

}  // namespace engine
