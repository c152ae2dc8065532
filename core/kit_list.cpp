/*
 * Reads the kit sheet into designs: the header is first resolved to cell positions, then each row
 * is taken whole or dropped. A missing column ends the parse with no kits, while a faulty row
 * costs only itself. Loading gives an empty list when the data file yields no text.
 */
#include "core/kit_list.h"

#include <charconv>

#include "core/csv_sheet.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"

namespace {

constexpr const char* kResourceName = "Equipaciones";
// The calls cell(0) to cell(5) below use these positions, so the order here must match them.
constexpr const char* kColumns[] = {"name", "camiseta", "icono", "colorPrincipal", "colorSecundario", "patron"};

// "rrggbb" in hexadecimal.
std::optional<engine::Color> parseColor(std::string_view hex) {
  unsigned value = 0;
  // Length and end position are both tested, since from_chars stops at the first character that is
  // no digit: "12345g" has six characters but ends after five. "ff8000" gives 255, 128, 0.
  auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (hex.size() != 6 || error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  return engine::Color::bytes(static_cast<int>(value >> 16 & 0xff), static_cast<int>(value >> 8 & 0xff),
                              static_cast<int>(value & 0xff));
}

}  // namespace

std::vector<KitDesign> ParseKitList(std::string_view text) {
  const CsvSheet sheet(text);
  std::vector<KitDesign> kits;
  if (sheet.Count() == 0) return kits;
  // Columns by header name, in any order.
  int at[std::size(kColumns)];
  for (size_t c = 0; c < std::size(kColumns); ++c) {
    at[c] = -1;
    for (int h = 0; h < sheet[0].Count(); ++h)
      if (sheet[0][h] == kColumns[c]) at[c] = h;
    if (at[c] < 0) {
      engine::log::error(std::string("the kit list has no column '") + kColumns[c] + "'");
      return kits;
    }
  }
  for (int r = 1; r < sheet.Count(); ++r) {
    const CsvRow& row = sheet[r];
    if (row.Count() == 1 && row[0].empty()) continue;
    // A row too short for the column yields no value; a cell that is present but empty is a value,
    // accepted as a name but not as a colour.
    auto cell = [&](int c) { return at[c] < row.Count() ? std::optional<std::string>(row[at[c]]) : std::nullopt; };
    auto name = cell(0), shirt = cell(1), icon = cell(2), main = cell(3), second = cell(4), pattern = cell(5);
    std::optional<engine::Color> c1 = main ? parseColor(*main) : std::nullopt;
    std::optional<engine::Color> c2 = second ? parseColor(*second) : std::nullopt;
    if (!name || !shirt || !icon || !pattern || !c1 || !c2) {
      engine::log::warning("kit list row " + std::to_string(r) + " is incomplete or has a bad colour; left out");
      continue;
    }
    kits.push_back({{*name, *shirt, *icon}, *c1, *c2, *pattern});
  }
  return kits;
}

std::vector<KitDesign> LoadKitList(const engine::Resources& resources) {
  const std::optional<std::string> text = resources.loadText(kResourceName);
  return text ? ParseKitList(*text) : std::vector<KitDesign>{};
}
