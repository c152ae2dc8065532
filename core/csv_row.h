#pragma once
// One line of a shipped table split into cells. Quoted cells may hold the separator; there
// are no escaped quotes, no line breaks inside cells and no trimming. Our own: the shipped
// tables use only this small dialect, and a CSV library would bring rules they do not follow.
#include <string>
#include <string_view>
#include <vector>

class CsvRow {
 public:
  static constexpr char defaultSeparator = ',';

  explicit CsvRow(std::string_view textRow) : CsvRow(textRow, defaultSeparator) {}
  CsvRow(std::string_view textData, char separator);

  int Count() const { return static_cast<int>(itemList.size()); }
  // Out of range throws std::out_of_range.
  const std::string& operator[](int index) const { return itemList.at(static_cast<size_t>(index)); }
  auto begin() const { return itemList.begin(); }
  auto end() const { return itemList.end(); }

 private:
  std::vector<std::string> itemList;
};
