#pragma once
// A whole shipped table split into rows, one per line; the header is simply row 0.
#include <string_view>
#include <vector>

#include "core/csv_row.h"

class CsvSheet {
 public:
  explicit CsvSheet(std::string_view textData);

  int Count() const { return static_cast<int>(csvRowList.size()); }
  // Out of range throws std::out_of_range.
  const CsvRow& operator[](int index) const { return csvRowList.at(static_cast<size_t>(index)); }
  auto begin() const { return csvRowList.begin(); }
  auto end() const { return csvRowList.end(); }

 private:
  std::vector<CsvRow> csvRowList;
};
