#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/whole_number.h"

namespace engine {

namespace {

// What the player is told: a full disk (a file-size limit counts as one) or a store that
// cannot be written, told apart from any other failure. SQLite does not always keep the
// system's error of a failed write, so `lastErrno` is errno taken right after the call.
KeyValueStore::SaveFailure failureOf(sqlite3* db, int code, int lastErrno) {
  using Cause = KeyValueStore::SaveFailure::Cause;
  const int primary = code & 0xff;
  const int system = sqlite3_system_errno(db) ? sqlite3_system_errno(db) : lastErrno;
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

struct SqliteStore::Statements {
  explicit Statements(const SqliteDatabase& db)
      : all(db, "SELECT key, value FROM entries"),
        put(db,
            "INSERT INTO entries (key, value) VALUES (?1, ?2) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
        remove(db, "DELETE FROM entries WHERE key = ?1"),
        removeAll(db, "DELETE FROM entries"),
        listKeys(db, "SELECT key FROM entries") {}
  SqliteStatement all, put, remove, removeAll, listKeys;
};

SqliteStore::SqliteStore(std::shared_ptr<SqliteDatabase> database)
    : database_(std::move(database)), statements_(std::make_unique<Statements>(*database_)) {}

SqliteStore::~SqliteStore() = default;

const SqliteStore::Entries& SqliteStore::entries() const {
  if (entries_) return *entries_;
  entries_.emplace();
  SqliteStatement& all = statements_->all;
  while (all.step()) {
    // The game writes integers and texts. A value stored another way (by another program, a
    // hand edit) is read as the text it holds: a blob as its bytes, a real as its digits.
    Value value;
    if (all.columnIsInteger(1))
      value = all.integer(1);
    else if (!all.columnIsNull(1))
      value = all.text(1);
    entries_->emplace(all.text(0), std::move(value));
  }
  all.reset();
  return *entries_;
}

bool SqliteStore::hasKey(std::string_view key) const { return entries().find(key) != entries().end(); }

int SqliteStore::getInt(std::string_view key, int fallback) const {
  auto found = entries().find(key);
  if (found == entries().end()) return fallback;
  if (const std::string* text = std::get_if<std::string>(&found->second))
    return wholeNumber<int>(*text).value_or(fallback);
  const int64_t* value = std::get_if<int64_t>(&found->second);
  if (!value) return fallback;
  if (*value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
    return static_cast<int>(*value);
  log::warning("store: the integer under \"" + std::string(key) + "\" is out of range; read as missing");
  return fallback;
}

std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
  auto found = entries().find(key);
  if (found == entries().end()) return std::string(fallback);
  if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
  if (const int64_t* value = std::get_if<int64_t>(&found->second)) return std::to_string(*value);
  return std::string(fallback);
}

void SqliteStore::setInt(std::string_view key, int value) {
  if (holds(key, int64_t{value})) return;
  if (write(statements_->put.bind(1, key).bind(2, int64_t{value}))) remember(key, int64_t{value});
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
  if (holds(key, std::string(value))) return;
  if (write(statements_->put.bind(1, key).bind(2, value))) remember(key, std::string(value));
}

bool SqliteStore::holds(std::string_view key, const Value& value) {
  if (skippingWrites()) return false;
  auto found = entries().find(key);
  if (found == entries().end() || found->second != value) return false;
  // The store already has it: a save of most of a career rewrites only what changed.
  writeDone(std::nullopt);
  return true;
}

void SqliteStore::deleteKey(std::string_view key) {
  if (write(statements_->remove.bind(1, key)) && entries_) {
    auto found = entries_->find(key);
    if (found != entries_->end()) entries_->erase(found);
  }
}

void SqliteStore::deleteAll() {
  if (write(statements_->removeAll) && entries_) entries_->clear();
}

void SqliteStore::remember(std::string_view key, Value value) {
  if (!entries_) return;
  auto found = entries_->find(key);
  if (found == entries_->end())
    entries_->emplace(std::string(key), std::move(value));
  else
    found->second = std::move(value);
}

bool SqliteStore::write(SqliteStatement& statement) {
  // A write that does not reach the database leaves the copy unsure: it is taken again.
  if (skippingWrites()) {
    statement.reset();
    entries_.reset();
    return false;
  }
  errno = 0;
  const int code = statement.runQuietly();
  const int lastErrno = errno;
  const bool done = code == SQLITE_DONE;
  writeDone(done ? std::nullopt : std::optional(failureOf(database_->handle(), code, lastErrno)));
  if (!done) entries_.reset();
  return done;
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

std::optional<KeyValueStore::SaveFailure> SqliteStore::beginGroup() {
  // A save into a file moved or replaced under the game would reach no later start.
  if (std::optional<std::string> replaced = database_->replaced())
    return SaveFailure{SaveFailure::Cause::Other, std::move(*replaced)};
  return execute("BEGIN IMMEDIATE");
}

std::optional<KeyValueStore::SaveFailure> SqliteStore::endGroup(bool keep) {
  std::optional<SaveFailure> failure = keep ? execute("COMMIT") : std::nullopt;
  // What the group wrote into the copy is undone with it.
  if (!keep || failure) entries_.reset();
  // A failed write may have ended the transaction already (SQLite rolls back on a full disk).
  if (!sqlite3_get_autocommit(database_->handle()) && execute("ROLLBACK")) database_->logError("undoing a failed save");
  return failure;
}

}  // namespace engine
