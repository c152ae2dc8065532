/*
 * Keeps pending notifications in a vector or in the database table, under identifiers that start
 * above 0 because 0 means a failed add. The database version prepares its four statements once and
 * reuses them, so each must be reset after use.
 */
#include "engine/store/notification_records.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/store/sqlite_database.h"

namespace engine {

int MemoryNotificationRecords::add(const std::string& title, const std::string& text, int64_t dueUniversalTicks) {
  // lastId_ is not set back by removeAll, so identifiers are not reused: add, removeAll, add gives
  // 1 and then 2.
  items_.push_back({++lastId_, title, text, dueUniversalTicks});
  return lastId_;
}

void MemoryNotificationRecords::remove(int id) {
  std::erase_if(items_, [id](const PendingNotification& n) { return n.id == id; });
}

// database_ is declared before the statements, so it is ready when they are prepared and is
// released after they are finalized.
SqliteNotificationRecords::SqliteNotificationRecords(std::shared_ptr<SqliteDatabase> database)
    : database_(std::move(database)),
      insert_(std::make_unique<SqliteStatement>(
          *database_, "INSERT INTO notifications (title, body, due_ticks) VALUES (?1, ?2, ?3)")),
      list_(std::make_unique<SqliteStatement>(*database_, "SELECT id, title, body, due_ticks FROM notifications")),
      delete_(std::make_unique<SqliteStatement>(*database_, "DELETE FROM notifications WHERE id = ?1")),
      deleteAll_(std::make_unique<SqliteStatement>(*database_, "DELETE FROM notifications")) {}

// Defined here because the header only forward-declares SqliteStatement, which unique_ptr must see
// whole to delete.
SqliteNotificationRecords::~SqliteNotificationRecords() = default;

int SqliteNotificationRecords::add(const std::string& title, const std::string& text, int64_t dueUniversalTicks) {
  if (!insert_->bind(1, title).bind(2, text).bind(3, dueUniversalTicks).run()) return 0;
  // The connection remembers only its latest insert, so read this before another one runs.
  return static_cast<int>(sqlite3_last_insert_rowid(database_->handle()));
}

std::vector<PendingNotification> SqliteNotificationRecords::all() const {
  std::vector<PendingNotification> out;
  while (list_->step())
    out.push_back({static_cast<int>(list_->integer(0)), list_->text(1), list_->text(2), list_->integer(3)});
  list_->reset();
  return out;
}

void SqliteNotificationRecords::remove(int id) { delete_->bind(1, int64_t{id}).run(); }

void SqliteNotificationRecords::removeAll() { deleteAll_->run(); }

}  // namespace engine
