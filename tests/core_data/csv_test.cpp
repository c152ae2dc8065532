/*
 * Checks the table reader from the bottom up: a line split into cells, a text split into rows, one
 * column of values by key, and a whole table loaded into named columns. The row cases are data for
 * one parameterized test, which compares all cells of a line at once. The loader tests then feed
 * in short, repeated and broken rows, where the loader has to keep the good values and log a
 * warning instead of stopping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/csv_sheet.h"
#include "core/keyed_column.h"
#include "engine/base/log.h"

namespace {

// Copies the cells into strings of their own, so the result outlives the temporary row it is made
// from and a failed comparison prints the full list.
std::vector<std::string> cells(const CsvRow& row) { return {row.begin(), row.end()}; }

struct RowCase {
  const char* line;
  std::vector<std::string> expected;
};

class CsvRowGrammar : public ::testing::TestWithParam<RowCase> {};

TEST_P(CsvRowGrammar, SplitsIntoCells) {
  const RowCase& c = GetParam();
  EXPECT_EQ(cells(CsvRow(c.line)), c.expected) << c.line;
}

// An opening quote holds a cell open across separators until a piece ends in a quote: in a,"b,c",d
// the pieces "b and c" join into b,c. The outer quotes go and the rest of the text is left as it
// stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRowGrammar,
    ::testing::Values(RowCase{"a,b,c", {"a", "b", "c"}}, RowCase{"a,\"b,c\",d", {"a", "b,c", "d"}},  // quoted separator
                      RowCase{"\"plain\",x", {"plain", "x"}},                                        // quotes dropped
                      RowCase{"\"a\"\"b\",x", {"a\"\"b", "x"}},          // doubled quotes stay
                      RowCase{"\"a\"\",x", {"a\"", "x"}},                // second quote closes at a piece end
                      RowCase{"\"ends with,\",x", {"ends with,", "x"}},  // separator before the closing quote
                      RowCase{"a,\"open,never closed", {"a"}},           // unclosed cell dropped
                      RowCase{"a,b\"c,d", {"a", "b\"c", "d"}},           // inner quote stays
                      RowCase{"x, \"y,z\"", {"x", " \"y", "z\""}},       // space then quote: ordinary
                      RowCase{"a,,b", {"a", "", "b"}}, RowCase{"a,b,", {"a", "b", ""}}, RowCase{"", {""}},
                      RowCase{"\",lead\",x", {",lead", "x"}},  // a lone quote opens only
                      RowCase{"\"", {}},                       // a lone quote never closed
                      RowCase{"a,\",\",b", {"a", ",", "b"}},
                      RowCase{"\"\",x", {"", "x"}}));  // two quotes: an empty cell

TEST(CsvRow, OtherSeparatorAndRangeCheck) {
  CsvRow row("a;\"b;c\";d", ';');
  EXPECT_EQ(cells(row), (std::vector<std::string>{"a", "b;c", "d"}));
  EXPECT_EQ(row.Count(), 3);
  // With three cells the valid indexes are 0 to 2, so 3 and -1 are the nearest misses on either
  // side.
  EXPECT_THROW(row[3], std::out_of_range);
  EXPECT_THROW(row[-1], std::out_of_range);
}

TEST(CsvSheet, LineTerminators) {
  struct Case {
    const char* text;
    std::vector<std::string> firstCells;
  };
  // A \r\n pair is one line end; taken as two it would add empty rows. A line end after the last
  // row adds none, so "a\nb\n" has two rows, while "\n" alone is one empty row and "" has no rows.
  for (const Case& c : {Case{"a\nb\rc\r\nd", {"a", "b", "c", "d"}}, Case{"a\nb\n", {"a", "b"}},
                        Case{"a\r\n\r\nb\r\n", {"a", "", "b"}}, Case{"", {}}, Case{"\n", {""}}, Case{"a\r", {"a"}}}) {
    CsvSheet sheet(c.text);
    std::vector<std::string> first;
    // A row can have no cells at all, and row[0] would then throw.
    for (const CsvRow& row : sheet) first.push_back(row.Count() ? row[0] : "<none>");
    EXPECT_EQ(first, c.firstCells) << testing::PrintToString(std::string(c.text));
  }
}

TEST(KeyedColumn, AddItemKeepsTheFirstValue) {
  KeyedColumn column;
  EXPECT_TRUE(column.AddItem("k", "one"));
  EXPECT_FALSE(column.AddItem("k", "two"));
  EXPECT_EQ(column["k"], "one");
  EXPECT_EQ(column["missing"], std::nullopt);
  EXPECT_TRUE(column.RemoveItem("k"));
  EXPECT_FALSE(column.RemoveItem("k"));
  column.AddItem("a", "");
  EXPECT_EQ(column["a"], "");  // empty, not missing
  column.Clear();
  EXPECT_EQ(column.size(), 0u);
}

TEST(LoadKeyedColumns, FirstRowWinsAndShortRowsStoreNothing) {
  KeyedColumns columns;
  // The second row with key 1 is refused, row 2 has a key and nothing else, and row 3 stops before
  // the value column.
  LoadKeyedColumns("id,name,value\n1,Uno,10\n1,Dup,99\n2\n\n3,Tres\n", "T", columns);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns["id"].size(), 0u);  // the key column's header never receives a cell
  EXPECT_EQ(columns["name"]["1"], "Uno");
  EXPECT_EQ(columns["value"]["1"], "10");
  EXPECT_EQ(columns["name"]["2"], std::nullopt);
  EXPECT_EQ(columns["name"]["3"], "Tres");
  EXPECT_EQ(columns["value"]["3"], std::nullopt);
}

TEST(LoadKeyedColumns, DefectiveTablesAreLoggedAndSurvived) {
  engine::LogCapture log;
  KeyedColumns columns;
  LoadKeyedColumns("", "Empty", columns);
  EXPECT_TRUE(columns.empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Empty"));

  // The second "a" column is ignored, so key 1 keeps "first". Row 2 has five cells under a header
  // of three, and the last line is an unclosed quote, which parses to no cells and so has no key.
  LoadKeyedColumns("id,a,a\n1,first,second\n2,x,y,extra,more\n\"\n", "Bad", columns);
  EXPECT_EQ(columns["a"]["1"], "first");
  EXPECT_EQ(columns["a"]["2"], "x");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "twice"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "more cells than the header"));
}

}  // namespace
