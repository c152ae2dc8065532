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

// Fills `columns` from a table's text: row 0 names the columns; in every later row, cell c
// goes to column c under the row's first cell, the first row with a key winning. A text
// without a header, a repeated header name and cells beyond the header are logged with
// `tableName`; the load goes on with what it can use.
void LoadKeyedColumns(std::string_view text, std::string_view tableName, KeyedColumns& columns);
