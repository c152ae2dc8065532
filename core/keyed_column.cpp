/*
 * Turns sheet text into one key-to-cell map per column, then answers lookups by column and key.
 * Loading relies on AddItem refusing a key it already holds: that makes the first row win, and
 * also the first of two columns with the same name. KeyedTable clears its columns before a data
 * file is read, whereas a direct parse adds to what is there.
 */
#include "core/keyed_column.h"

#include <algorithm>

#include "core/csv_sheet.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"

bool KeyedColumn::AddItem(std::string key, std::string value) {
  return cells_.emplace(std::move(key), std::move(value)).second;
}

std::optional<std::string> KeyedColumn::operator[](std::string_view key) const {
  auto it = cells_.find(key);
  if (it == cells_.end()) return std::nullopt;
  return it->second;
}

bool KeyedColumn::RemoveItem(std::string_view key) {
  auto it = cells_.find(key);
  if (it == cells_.end()) return false;
  cells_.erase(it);
  return true;
}

void LoadKeyedColumns(std::string_view text, std::string_view tableName, KeyedColumns& columns) {
  const CsvSheet sheet(text);
  if (sheet.Count() == 0) {
    engine::log::warning("table " + std::string(tableName) + " is empty: it has no header row");
    return;
  }
  const CsvRow& header = sheet[0];
  // Position 0 is registered too, but the fill below starts at 1.
  for (const std::string& name : header) {
    if (!columns.emplace(name, KeyedColumn{}).second)
      engine::log::warning("table " + std::string(tableName) + " names the column '" + name +
                           "' twice; the first one keeps its cells");
  }
  for (int r = 1; r < sheet.Count(); ++r) {
    const CsvRow& row = sheet[r];
    if (row.Count() < 2) continue;  // a lone key (or an empty line) stores nothing
    if (row.Count() > header.Count())
      engine::log::warning("table " + std::string(tableName) + ": row " + std::to_string(r) + " ('" + row[0] +
                           "') has more cells than the header; the extra cells are ignored");
    // With a header of 3 cells, a row of 5 fills columns 1 and 2, and a row of 2 fills column 1
    // and adds nothing to column 2.
    const int cells = std::min(row.Count(), header.Count());
    for (int c = 1; c < cells; ++c) columns[header[c]].AddItem(row[0], row[c]);
  }
}

void KeyedTable::initialize(const engine::Resources& resources) {
  columns_.clear();
  if (auto text = resources.loadText(resourceName_)) parse(*text);
}

std::optional<std::string> KeyedTable::lookup(std::string_view column, std::string_view key) const {
  auto it = columns_.find(column);
  if (it == columns_.end()) return std::string(key);
  return it->second[key];
}
