#include "core/csv_sheet.h"

CsvSheet::CsvSheet(std::string_view textData) {
  // A line ends at LF, CR or CR LF; a final terminator gives no empty line after it.
  size_t start = 0;
  while (start < textData.size()) {
    size_t end = textData.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      csvRowList.emplace_back(textData.substr(start));
      return;
    }
    csvRowList.emplace_back(textData.substr(start, end - start));
    start = end + (textData[end] == '\r' && end + 1 < textData.size() && textData[end + 1] == '\n' ? 2 : 1);
  }
}
