/*
 * Keeps the entries in a map and follows the base class's rules for groups and failures. Each
 * write first asks writable(), which reports the outcome and decides whether the map may change. A
 * group copies the whole map at its start and puts the copy back if it is not kept.
 */
#include "engine/store/memory_store.h"

#include "engine/base/whole_number.h"

namespace engine {

bool MemoryStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int MemoryStore::getInt(std::string_view key, int fallback) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return fallback;
  if (const int* value = std::get_if<int>(&found->second)) return *value;
  // A stored text "42" reads as 42, while "abc" gives the fallback.
  return wholeNumber<int>(std::get<std::string>(found->second)).value_or(fallback);
}

std::string MemoryStore::getString(std::string_view key, std::string_view fallback) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::string(fallback);
  if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
  return std::to_string(std::get<int>(found->second));
}

bool MemoryStore::writable() {
  // A skipped write reports nothing; the group already holds its first failure.
  if (skippingWrites()) return false;
  // Reports success as well, which outside a group clears the last failure. Call it once per
  // write, before the change.
  writeDone(failWrites_);
  return !failWrites_;
}

void MemoryStore::setInt(std::string_view key, int value) {
  if (writable()) entries_.insert_or_assign(std::string(key), value);
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
  if (writable()) entries_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::deleteKey(std::string_view key) {
  if (!writable()) return;
  if (const auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
}

void MemoryStore::deleteAll() {
  if (writable()) entries_.clear();
}

std::vector<std::string> MemoryStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : entries_) out.push_back(key);
  return out;
}

std::optional<KeyValueStore::SaveFailure> MemoryStore::beginGroup() {
  // Runs for the outermost group only, so a nested group cannot overwrite this copy.
  beforeGroup_ = entries_;
  return std::nullopt;
}

std::optional<KeyValueStore::SaveFailure> MemoryStore::endGroup(bool keep) {
  if (!keep) entries_ = std::move(*beforeGroup_);
  beforeGroup_.reset();
  return std::nullopt;
}

}  // namespace engine
