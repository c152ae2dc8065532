/*
 * Keeps every value as text in an ordered map, beside a set of the keys whose last write was an
 * integer. Both setters go through one private write, which moves the counters, while the group
 * hooks count a group's opening and report no failure. Deletions change the map and the set but
 * leave the counters as they are.
 */
#pragma once
// A store in memory that counts its grouped saves and the writes made outside any group, and
// tells the keys last written as integers.
#include <map>
#include <set>
#include <string>

#include "engine/store/key_value_store.h"

namespace test {

class CountingStore final : public engine::KeyValueStore {
 public:
  bool hasKey(std::string_view key) const override { return values_.count(std::string(key)) != 0; }
  // The fallback covers a missing key alone. Text that doesn't start with a number, such as "abc",
  // makes std::stoi throw.
  int getInt(std::string_view key, int fallback) const override {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? fallback : std::stoi(it->second);
  }
  std::string getString(std::string_view key, std::string_view fallback) const override {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? std::string(fallback) : it->second;
  }
  void setInt(std::string_view key, int value) override {
    write(key, std::to_string(value));
    integers_.insert(std::string(key));
  }
  void setString(std::string_view key, std::string_view value) override {
    write(key, std::string(value));
    // Without this, setInt followed by setString on the same key would still report an integer.
    integers_.erase(std::string(key));
  }
  void deleteKey(std::string_view key) override {
    values_.erase(std::string(key));
    integers_.erase(std::string(key));
  }
  void deleteAll() override {
    values_.clear();
    integers_.clear();
  }
  bool holdsInteger(const std::string& key) const { return integers_.count(key) != 0; }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
  }

  int groups = 0;
  int writesOutsideGroups = 0;
  int writes = 0;

 private:
  void write(std::string_view key, std::string value) {
    ++writes;
    if (!inGroup()) ++writesOutsideGroups;
    values_[std::string(key)] = std::move(value);
  }
  std::optional<SaveFailure> beginGroup() override {
    ++groups;
    return std::nullopt;
  }
  std::optional<SaveFailure> endGroup(bool) override { return std::nullopt; }
  std::map<std::string, std::string> values_;
  std::set<std::string> integers_;
};

}  // namespace test
