#pragma once
// The layout both shipped tables share: a header row whose first cell stands above the key
// column and whose other cells name the columns; each column maps a row key to its cell.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class KeyedColumn {
 public:
  // Stores the value only when the key is new; answers whether it was stored.
  bool AddItem(std::string key, std::string value);
  // The cell, or no value when the key is absent.
  std::optional<std::string> operator[](std::string_view key) const;
  void Clear() { cells_.clear(); }
  // Answers whether the key was there (and so is gone now).
  bool RemoveItem(std::string_view key);
  size_t size() const { return cells_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> cells_;
};

using KeyedColumns = std::map<std::string, KeyedColumn, std::less<>>;

namespace engine {
class Resources;
}

// Fills `columns` from a table's text: row 0 names the columns; in every later row, cell c
// goes to column c under the row's first cell, the first row with a key winning. A text
// without a header, a repeated header name and cells beyond the header are logged with
// `tableName`; the load goes on with what it can use.
void LoadKeyedColumns(std::string_view text, std::string_view tableName, KeyedColumns& columns);

// A shipped table read from the data file `resourceName`. A column the table lacks gives
// the key itself; a key its column lacks gives no text.
class KeyedTable {
 public:
  explicit KeyedTable(std::string resourceName) : resourceName_(std::move(resourceName)) {}

  // Replaces the columns by the data file's (none when it is missing).
  void initialize(const engine::Resources& resources);
  void parse(std::string_view text) { LoadKeyedColumns(text, resourceName_, columns_); }
  std::optional<std::string> lookup(std::string_view column, std::string_view key) const;
  const KeyedColumns& columns() const { return columns_; }

 private:
  std::string resourceName_;
  KeyedColumns columns_;
};
