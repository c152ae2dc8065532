#pragma once
// Where the pending local notifications are kept: in memory (tests) or in the game's
// database, so that they outlive the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SqliteDatabase;
class SqliteStatement;

struct PendingNotification {
  int id = 0;
  std::string title;
  std::string text;
  int64_t dueUniversalTicks = 0;
};

class NotificationRecords {
 public:
  virtual ~NotificationRecords() = default;
  // The new notification's identifier, or 0 when it could not be kept.
  virtual int add(const std::string& title, const std::string& text, int64_t dueUniversalTicks) = 0;
  virtual std::vector<PendingNotification> all() const = 0;
  virtual void remove(int id) = 0;
  virtual void removeAll() = 0;
};

class MemoryNotificationRecords final : public NotificationRecords {
 public:
  int add(const std::string& title, const std::string& text, int64_t dueUniversalTicks) override;
  std::vector<PendingNotification> all() const override { return items_; }
  void remove(int id) override;
  void removeAll() override { items_.clear(); }

 private:
  std::vector<PendingNotification> items_;
  int lastId_ = 0;
};

// The table "notifications" of the game's database (game_database.h).
class SqliteNotificationRecords final : public NotificationRecords {
 public:
  explicit SqliteNotificationRecords(std::shared_ptr<SqliteDatabase> database);
  ~SqliteNotificationRecords() override;
  int add(const std::string& title, const std::string& text, int64_t dueUniversalTicks) override;
  std::vector<PendingNotification> all() const override;
  void remove(int id) override;
  void removeAll() override;

 private:
  std::shared_ptr<SqliteDatabase> database_;
  std::unique_ptr<SqliteStatement> insert_, list_, delete_, deleteAll_;
};

}  // namespace engine
