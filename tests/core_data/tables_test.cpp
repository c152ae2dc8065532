/*
 * Checks the loaders of the club table, the texts and the shop catalogue, mostly against small
 * files written into a temporary data root. TeamsDB and Localization are reached through static
 * functions, so their tables are shared by the whole process and a test must call Initialize on
 * its own root before it reads them. Lookups tell a missing column from a missing row, and the
 * later tests replace the files with folders, devices, pipes or oversized text to see loading end
 * with a log line. The last test reads the shipped texts themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/csv_sheet.h"
#include "core/localization.h"
#include "core/shop_catalog.h"
#include "core/teams_db.h"
#include "core/teams_info.h"
#include "engine/base/log.h"
#include "tests/support/data_root.h"
#include "tests/support/special_files.h"

namespace {

// Each row has a purpose: 17 is plain, 18 has blanks around its number and a quoted comma in its
// name, and 19 has a value that is no number.
constexpr const char* kClubs =
    "key,value,name,division,pais,equipLocal,equipVisitante\n"  // columns in any order
    "17,61,Atlético Vallenar,2,España,Rojiblanca,Azul\n"
    "18, 58 ,\"Unión, Sporting\",2,España,Verde,Blanca\n"
    "19,abc,Raro,2,España,Verde,Blanca\n";

class ClubTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file has to be written before Initialize, which loads the table the lookups use.
    data.write("TeamsDB.csv", kClubs);
    TeamsDB::Initialize(data.resources());
  }
  test::TempDataRoot data;
};

TEST_F(ClubTable, LooksUpByColumnAndKey) {
  EXPECT_EQ(TeamsDB::GetTeamName("name", "17"), "Atlético Vallenar");
  EXPECT_EQ(TeamsDB::GetTeamName("name", "18"), "Unión, Sporting");
  EXPECT_EQ(TeamsDB::GetTeamValue("value", "17"), 61);
  EXPECT_EQ(TeamsDB::GetTeamValue("value", "18"), 58);
  EXPECT_EQ(TeamsDB::GetTeamDivision("division", "17"), 2);
  EXPECT_EQ(TeamsDB::GetTeamCountry("pais", "17"), "España");
  EXPECT_EQ(TeamsDB::GetTeamLocalEquip("equipLocal", "17"), "Rojiblanca");
  EXPECT_EQ(TeamsDB::GetTeamVisitorEquip("equipVisitante", "17"), "Azul");
}

TEST_F(ClubTable, MissingColumnGivesTheKeyAndMissingKeyNothing) {
  // An unknown column hands the key back in the type of the call: the number 17 here, the text
  // "17" for a name. With a known column, an unknown key gives 0 or nullopt.
  EXPECT_EQ(TeamsDB::GetTeamValue("strength", "17"), 17);
  EXPECT_EQ(TeamsDB::GetTeamName("nombre", "17"), "17");
  EXPECT_EQ(TeamsDB::GetTeamValue("value", "999"), 0);
  EXPECT_EQ(TeamsDB::GetTeamName("name", "999"), std::nullopt);
  EXPECT_EQ(TeamsDB::GetTeamValue("value", "19"), 0);  // unreadable number
}

TEST(ClubTableMissing, NoResourceLeavesAnEmptyTable) {
  engine::LogCapture log;
  test::TempDataRoot empty;
  TeamsDB::Initialize(empty.resources());
  EXPECT_TRUE(TeamsDB::teamsMap().empty());
  // A table that was not found has no columns, so the missing-column rule applies and the key
  // comes back, not the nullopt an unknown key gives in a loaded table.
  EXPECT_EQ(TeamsDB::GetTeamName("name", "5"), "5");
  EXPECT_EQ(TeamsDB::GetTeamValue("value", "5"), 5);
}

TEST(TeamsInfoRow, SettersClampAndLossesAreDerived) {
  TeamsInfo row;
  // The setters raise a negative number to 0, for points as for the key further down.
  row.Puntos(-3);
  EXPECT_EQ(row.puntos, 0);
  row.PartidosTotales(5);
  row.PartidosGanados(3);
  row.PartidosEmpatados(1);
  // Losses are worked out from the other counters: 5 played - 3 won - 1 drawn = 1.
  EXPECT_EQ(row.PartidosPerdidos(), 1);
  row.Key(-1);
  EXPECT_EQ(row.Key(), 0);
  row.TeamValue(90);
  EXPECT_EQ(row.TeamValue(), 90);
  row.Name(std::nullopt);  // a lookup of an unknown club
  EXPECT_EQ(row.Name(), "");
  row.Name(std::string("Club"));
  EXPECT_EQ(row.Name(), "Club");
  // Unclamped derivation: counters set straight may give a negative count.
  row.totalPartidos = 1;
  row.partidosGanados = 2;
  row.partidosEmpatados = 0;
  // 1 - 2 - 0 = -1. Writing the fields directly goes round the setters, and the getter does not
  // clamp its result either.
  EXPECT_EQ(row.PartidosPerdidos(), -1);
}

class Texts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The odd rows are deliberate: Dup appears twice and its first row wins, Empty has cells with
    // nothing in them, and OnlySpanish stops after its second cell.
    data.write("Localization.csv",
               "Key,Spanish,English,German\n"
               "Inicio.Division,División,Division,Liga\n"
               "Dup,primero,first,erste\n"
               "Dup,segundo,second,zweite\n"
               "Empty,,,\n"
               "OnlySpanish,Sólo\n"
               "Comma,\"uno, dos\",\"one, two\",\"eins, zwei\"\n");
    Localization::Initialize(data.resources());
  }
  test::TempDataRoot data;
};

TEST_F(Texts, LooksUpByLanguageAndKey) {
  EXPECT_EQ(Localization::GetString("German", "Inicio.Division"), "Liga");
  EXPECT_EQ(Localization::GetString("Spanish", "Dup"), "primero");
  // An empty cell is a text of its own and gives "". A cell the row does not reach, as for
  // OnlySpanish in English, gives nullopt.
  EXPECT_EQ(Localization::GetString("English", "Empty"), "");
  EXPECT_EQ(Localization::GetString("English", "Comma"), "one, two");
}

TEST_F(Texts, MissingLanguageGivesKeyAndMissingKeyNothing) {
  // No French column exists, so the key is returned, as TeamsDB does for an unknown column.
  EXPECT_EQ(Localization::GetString("French", "Inicio.Division"), "Inicio.Division");
  EXPECT_EQ(Localization::GetString("spanish", "Dup"), "Dup");  // exact match only
  EXPECT_EQ(Localization::GetString("English", "OnlySpanish"), std::nullopt);
  EXPECT_EQ(Localization::GetString("English", "No.Such.Key"), std::nullopt);
}

TEST_F(Texts, UpperCasedLabelsShowTheKeyForAGap) {
  // Upper-casing must handle letters beyond ASCII, here the ó of División.
  EXPECT_EQ(Localization::GetUpper("Spanish", "Inicio.Division"), "DIVISIÓN");
  // GetString gives nullopt for this cell, so GetUpper falls back to the key and upper-cases that.
  EXPECT_EQ(Localization::GetUpper("English", "OnlySpanish"), "ONLYSPANISH");
}

}  // namespace

namespace {

// A folder, an endless device or a pipe where a shipped table or the catalogue should be is
// reported and not read, and start-up goes on without it at once.
struct DataFileCase {
  // A loader and its file: loadsNothing runs the load on the given resources and returns whether
  // the result is empty.
  const char* file;
  std::function<bool(const engine::Resources&)> loadsNothing;
};

class SpecialDataFile : public ::testing::TestWithParam<std::tuple<DataFileCase, test::SpecialFile>> {};

TEST_P(SpecialDataFile, IsReportedAndNotRead) {
  const auto& [data, kind] = GetParam();
  test::TempDataRoot root;
  ASSERT_TRUE(test::placeSpecialFile(root / data.file, kind));
  engine::LogCapture log;
  const DataFileCase& loaded = data;  // clang 14 cannot capture a structured binding
  // Loading runs under a time limit because opening or reading a pipe or an endless device may
  // never return. The outer result tells whether it ended in time, the inner one whether nothing
  // was loaded, so both are checked.
  auto empty = test::withinASecond([&] { return loaded.loadsNothing(root.resources()); });
  ASSERT_TRUE(empty) << "loading did not end within a second";
  EXPECT_TRUE(*empty);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, (root / data.file).string())) << data.file;
}

// Combine pairs each data file with each kind of special file. The name function cuts the file
// name at its dot, since a test name may not contain one: TeamsDB.csv gives TeamsDB followed by
// the kind.
INSTANTIATE_TEST_SUITE_P(Files, SpecialDataFile,
                         ::testing::Combine(::testing::Values(DataFileCase{"TeamsDB.csv",
                                                                           [](const engine::Resources& r) {
                                                                             TeamsDB::Initialize(r);
                                                                             return TeamsDB::teamsMap().empty();
                                                                           }},
                                                              DataFileCase{
                                                                  "Localization.csv",
                                                                  [](const engine::Resources& r) {
                                                                    Localization::Initialize(r);
                                                                    return Localization::localizationMap().empty();
                                                                  }},
                                                              DataFileCase{"ShopCatalog.json",
                                                                           [](const engine::Resources& r) {
                                                                             // Only the lujos list is looked at, as the sign that
                                                                             // the catalogue came out empty.
                                                                             return LoadShopCatalog(r).lujos.empty();
                                                                           }}),
                                            ::testing::ValuesIn(test::kSpecialFiles)),
                         [](const auto& info) {
                           std::string file = std::get<0>(info.param).file;
                           return file.substr(0, file.find('.')) + test::nameOf(std::get<1>(info.param));
                         });

TEST(DataFiles, AFolderBesideTheTableDoesNotHideIt) {
  test::TempDataRoot root;
  // The folder has the table's name without its extension, so a search that accepted the bare name
  // would stop at the folder and miss the file.
  ASSERT_TRUE(test::placeSpecialFile(root / "TeamsDB", test::SpecialFile::Folder));
  root.write("TeamsDB.csv", kClubs);
  TeamsDB::Initialize(root.resources());
  EXPECT_EQ(TeamsDB::GetTeamName("name", "17"), "Atlético Vallenar");
}

TEST(DataFiles, AFontThatIsNoFileIsReportedAndAMissingOneLeftToItsCaller) {
  for (test::SpecialFile kind : test::kSpecialFiles) {
    test::TempDataRoot root;
    ASSERT_TRUE(test::placeSpecialFile(root / "Font.ttf", kind));
    engine::LogCapture log;
    // Something that exists but is no file is an error in the log. A missing file, tried after the
    // loop, gives no bytes and no log line, which leaves the caller to decide what its absence
    // means.
    auto bytes = test::withinASecond([&] { return root.resources().loadBinary("Font.ttf"); });
    ASSERT_TRUE(bytes) << test::nameOf(kind) << ": the read did not end within a second";
    EXPECT_FALSE(*bytes);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Font.ttf")) << test::nameOf(kind);
  }
  test::TempDataRoot root;
  engine::LogCapture log;
  EXPECT_FALSE(root.resources().loadBinary("Missing.ttf"));
  EXPECT_TRUE(log.lines().empty());
}

TEST(DataFiles, TheCataloguesNumbersKeepTheStoredRanges) {
  test::TempDataRoot root;
  // The two ends of the 32-bit range are brought into the stored ranges: the lowest becomes 0
  // minutes, the highest 1800 seconds. The item itself is still loaded, with a warning.
  root.write("ShopCatalog.json", R"({"lujos":[{"key":1,"modTiempoMin":-2147483648,"modTiempoSec":2147483647}]})");
  engine::LogCapture log;
  const ShopCatalog catalog = LoadShopCatalog(root.resources());
  ASSERT_EQ(catalog.lujos.size(), 1u);
  EXPECT_EQ(catalog.lujos[0].modTiempoMin, 0);
  EXPECT_EQ(catalog.lujos[0].modTiempoSec, 1800);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "ShopCatalog"));
}

TEST(DataFiles, ATableOverTheCapIsNotRead) {
  test::TempDataRoot root;
  // The padding alone reaches the cap, so the table exceeds it by the length of kClubs. Valid rows
  // stand at the front, so an empty table shows that the file was refused whole and not cut off at
  // the cap.
  root.write("TeamsDB.csv", std::string(kClubs) + std::string(engine::Resources::kMaxTextBytes, ' '));
  engine::LogCapture log;
  TeamsDB::Initialize(root.resources());
  EXPECT_TRUE(TeamsDB::teamsMap().empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "larger than"));
}

}  // namespace

// The shipped texts: every key once (a second row would be silently ignored), and a text in
// each of the three languages.
TEST(DataFiles, TheShippedTextsHoldEachKeyOnceInEveryLanguage) {
  const std::optional<std::string> table = test::shippedResources().loadText("Localization");
  ASSERT_TRUE(table);
  const CsvSheet sheet(*table);
  std::set<std::string> keys;
  // Starts at 1 to pass over the header row.
  for (int i = 1; i < sheet.Count(); ++i) {
    const CsvRow& row = sheet[i];
    if (row.Count() == 0 || row[0].empty()) continue;
    // insert() returns false in second when the key is already in the set, which marks a repeated
    // row.
    EXPECT_TRUE(keys.insert(row[0]).second) << row[0] << " appears twice";
    // Four cells: the key and one for each language.
    EXPECT_EQ(row.Count(), 4) << row[0];
  }
}
