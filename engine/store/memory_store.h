#pragma once
// A key-value store held in memory (tests, and a fallback when no file can be used).
#include <map>
#include <optional>
#include <variant>

#include "engine/store/key_value_store.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  bool hasKey(std::string_view key) const override;
  int getInt(std::string_view key, int fallback = 0) const override;
  std::string getString(std::string_view key, std::string_view fallback = "") const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  std::vector<std::string> keys() const override;

  // While set, every write fails so, as a full disk or a read-only file would make it.
  void failWrites(std::optional<SaveFailure> failure) { failWrites_ = std::move(failure); }

 private:
  using Value = std::variant<int, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;
  std::optional<SaveFailure> beginGroup() override;
  std::optional<SaveFailure> endGroup(bool keep) override;
  // False (with the failure reported) when the write may not happen.
  bool writable();
  Entries entries_;
  std::optional<Entries> beforeGroup_;
  std::optional<SaveFailure> failWrites_;
};

}  // namespace engine
