#include "core/csv_row.h"

namespace {

constexpr char kQuote = '"';

std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

CsvRow::CsvRow(std::string_view textData, char separator) {
  std::string accumulator;
  bool open = false;
  for (std::string_view piece : splitKeepingEmpty(textData, separator)) {
    if (!open && (piece.empty() || piece.front() != kQuote)) {
      itemList.emplace_back(piece);
      continue;
    }
    // The closing quote must be another character than the opening one, so a piece that is
    // a lone quote only opens the cell (as in a quoted cell that starts with the separator).
    bool closes;
    if (!open) {
      accumulator.assign(piece.substr(1));
      open = true;
      closes = piece.size() >= 2 && piece.back() == kQuote;
    } else {
      accumulator += separator;
      accumulator += piece;
      closes = !piece.empty() && piece.back() == kQuote;
    }
    if (closes) {
      accumulator.pop_back();
      itemList.push_back(std::move(accumulator));
      accumulator.clear();
      open = false;
    }
  }
  // A quoted cell still open at the end of the line is dropped.
}
