#pragma once
// The desktop key-value store: the table "entries" of the game's database (game_database.h).
#include <memory>

#include "engine/platform/key_value_store.h"
#include "engine/platform/sqlite_database.h"

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(std::shared_ptr<SqliteDatabase> database);
  ~SqliteStore() override;

  bool hasKey(std::string_view key) const override;
  int getInt(std::string_view key, int fallback = 0) const override;
  std::string getString(std::string_view key, std::string_view fallback = "") const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  std::vector<std::string> keys() const override;

 private:
  struct Statements;
  std::optional<SaveFailure> beginGroup() override;
  std::optional<SaveFailure> endGroup(bool keep) override;
  // Runs one write, unless the open group already failed, and reports its outcome.
  void write(SqliteStatement& statement);
  std::optional<SaveFailure> execute(const char* sql);
  std::shared_ptr<SqliteDatabase> database_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace engine
