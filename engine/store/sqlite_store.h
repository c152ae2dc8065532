#pragma once
// The desktop key-value store: the table "entries" of the game's database (game_database.h).
// The whole table is read in one pass on the first read and kept beside the database, which
// this run alone writes (a second copy of the game is refused), so a career loads without a
// query per key.
#include <cstdint>
#include <map>
#include <memory>
#include <variant>

#include "engine/store/key_value_store.h"
#include "engine/store/sqlite_database.h"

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
  // Fails while the store's path names another file than the one opened.
  std::optional<SaveFailure> beginGroup() override;
  std::optional<SaveFailure> endGroup(bool keep) override;
  // Runs one write, unless the open group already failed, and reports its outcome; true when
  // it reached the database.
  bool write(SqliteStatement& statement);
  std::optional<SaveFailure> execute(const char* sql);

  // A stored value: an integer, a text (a blob's bytes, a real's digits), or null, which
  // reads as missing.
  using Value = std::variant<std::monostate, int64_t, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;
  const Entries& entries() const;
  // Keeps a write that reached the database in the copy. A write that did not, or a group
  // undone, drops the copy instead, so the next read takes the table again.
  void remember(std::string_view key, Value value);
  // True, and counted as a write done, when the key already holds the value.
  bool holds(std::string_view key, const Value& value);

  std::shared_ptr<SqliteDatabase> database_;
  std::unique_ptr<Statements> statements_;
  mutable std::optional<Entries> entries_;
};

}  // namespace engine
