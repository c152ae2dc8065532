#include "engine/platform/sqlite_store.h"

#include <limits>

#include "engine/platform/log.h"

namespace engine {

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
  if (find.bind(1, key).step() && find.columnIsInteger(0)) {
    const int64_t value = find.integer(0);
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
  find.reset();
  return result;
}

void SqliteStore::setInt(std::string_view key, int value) { statements_->put.bind(1, key).bind(2, int64_t{value}).run(); }

void SqliteStore::setString(std::string_view key, std::string_view value) {
  statements_->put.bind(1, key).bind(2, value).run();
}

void SqliteStore::deleteKey(std::string_view key) { statements_->remove.bind(1, key).run(); }

void SqliteStore::deleteAll() { statements_->removeAll.run(); }

std::vector<std::string> SqliteStore::keys() const {
  std::vector<std::string> out;
  SqliteStatement& list = statements_->listKeys;
  while (list.step()) out.push_back(list.text(0));
  list.reset();
  return out;
}

void SqliteStore::beginGroup() { database_->execute("BEGIN IMMEDIATE", "starting a grouped save"); }

void SqliteStore::endGroup(bool keep) {
  if (keep && database_->execute("COMMIT", "saving a group")) return;
  database_->execute("ROLLBACK", "undoing a group");
}

}  // namespace engine
