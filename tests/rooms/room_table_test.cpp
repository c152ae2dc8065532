// The house rules: every include of the game's rooms is one the room table allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "room_table.h"

namespace test {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const RoomTable& shippedTable() {
  static const RoomTable table =
      RoomTable::parse(readFile(std::filesystem::path(GAME_SOURCE_ROOT) / "cmake/rooms.txt"));
  return table;
}

TEST(RoomTable, ShippedTableReadsWithoutErrors) {
  EXPECT_TRUE(shippedTable().errors().empty()) << shippedTable().errors().front();
  EXPECT_EQ(shippedTable().roomOf("engine/ui/text.h"), "engine/ui");
  EXPECT_EQ(shippedTable().roomOf("core/game_manager.h"), "core");
  EXPECT_EQ(shippedTable().roomOf("tests/support/world_test.h"), "");
}

TEST(RoomTable, GroupsExpandAndUnreadableLinesAreReported) {
  const RoomTable table = RoomTable::parse(
      "# comment\n"
      "low = a b\n"
      "a:\n"
      "b: a\n"
      "top: low\n"
      "what is this\n"
      "odd: nowhere\n");
  EXPECT_TRUE(table.mayInclude("top", "a"));
  EXPECT_TRUE(table.mayInclude("top", "b"));
  EXPECT_FALSE(table.mayInclude("a", "b"));
  ASSERT_EQ(table.errors().size(), 2u);
  EXPECT_EQ(table.errors()[0], "line 6: expected \"room: rooms\" or \"group = rooms\"");
  EXPECT_EQ(table.errors()[1], "odd uses nowhere, which is no room");
}

struct IncludeCase {
  const char* file;
  const char* text;
  int violatingLine;  // 0: none
};
void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.file << ": " << c.text; }

class Includes : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(Includes, AreCheckedAgainstTheTable) {
  const IncludeCase& c = GetParam();
  const auto found = checkIncludes(shippedTable(), c.file, c.text);
  if (c.violatingLine == 0) {
    EXPECT_TRUE(found.empty()) << found.front().message();
  } else {
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, c.violatingLine);
    EXPECT_EQ(found[0].file, c.file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Includes,
    ::testing::Values(
        IncludeCase{"core/a.cpp", "#include \"core/b.h\"\n#include \"engine/ui/text.h\"\n#include <vector>\n", 0},
        // The floor of the game reaching up into match play.
        IncludeCase{"core/a.cpp", "#include \"core/b.h\"\n\n#include \"match/pelota.h\"\n", 3},
        // The engine never includes game code, also when the include is indented or spaced.
        IncludeCase{"engine/scene/world.cpp", "  #  include \"core/game_manager.h\"\n", 1},
        // One engine module below another may not reach up.
        IncludeCase{"engine/math/vector3.h", "#include \"engine/scene/transform.h\"\n", 1},
        IncludeCase{"engine/ui/text.cpp", "#include \"engine/render/texture.h\"\n", 0},
        IncludeCase{"assets/textures/kit.cpp", "#include \"engine/render/texture.h\"\n#include \"core/kit_list.h\"\n",
                    2},
        IncludeCase{"match/pelota.cpp", "#include \"menu/main_menu_manager.h\"\n", 1},
        IncludeCase{
            "menu/hub.cpp",
            "#include \"shop/top_bar.h\"\n#include \"season/panel_partidos.h\"\n#include \"match/jugador_mover.h\"\n",
            0},
        // Test support is for tests only.
        IncludeCase{"scenes/build_list.cpp", "#include \"tests/support/world_test.h\"\n", 1},
        // Headers of outside libraries pass.
        IncludeCase{"engine/ui/font.cpp", "#include \"stb_truetype.h\"\n", 0}));

TEST(RoomTable, LoopsOfAnyLengthAreFound) {
  struct Case {
    const char* table;
    std::vector<std::string> cycles;
  };
  const Case cases[] = {
      // Rooms that stand one on another, a room reached along two ways included.
      {"a:\nb: a\nc: a b\n", {}},
      // A room's own files are no loop.
      {"a: a\n", {}},
      {"a: b\nb: a\n", {"a -> b -> a"}},
      {"a: b\nb: c\nc: a\n", {"a -> b -> c -> a"}},
      // A loop through a group, above a floor that is no part of it.
      {"floor:\nmid = b floor\na: mid\nb: c\nc: a floor\n", {"a -> b -> c -> a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RoomTable::parse(c.table).cycles(), c.cycles) << c.table;
}

TEST(RoomTable, PermissionsNoIncludeUsesAreFound) {
  const RoomTable table = RoomTable::parse(
      "low = a b\n"
      "a:\n"
      "b:\n"
      "c: a\n"
      "top: low c\n");
  RoomUses uses;
  collectUses(table, "top/x.cpp", "#include \"top/y.h\"\n#include \"b/z.h\"\n#include <vector>\n", uses);
  collectUses(table, "c/x.cpp", "#include \"c/y.h\"\n", uses);
  // top uses the group through b alone, and never c; c never uses a.
  EXPECT_EQ(unusedPermissions(table, uses), (std::vector<std::string>{"c: a", "top: c"}));
  collectUses(table, "top/w.h", "#include \"c/v.h\"\n", uses);
  collectUses(table, "c/w.h", "#include \"a/v.h\"\n", uses);
  EXPECT_TRUE(unusedPermissions(table, uses).empty());
}

// Every file of every room, as it stands in the tree; the table stands one way and each of
// its permissions serves an include.
TEST(RoomTable, TheTreeKeepsTheHouseRules) {
  const std::filesystem::path root(GAME_SOURCE_ROOT);
  std::vector<std::string> violations;
  RoomUses uses;
  int checked = 0;
  for (const std::string& room : shippedTable().rooms()) {
    if (!std::filesystem::is_directory(root / room)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / room)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
      // A file under a deeper room (engine/ui under engine) is checked as that room's.
      if (shippedTable().roomOf(path) != room) continue;
      ++checked;
      const std::string text = readFile(entry.path());
      for (const IncludeViolation& v : checkIncludes(shippedTable(), path, text)) violations.push_back(v.message());
      collectUses(shippedTable(), path, text, uses);
    }
  }
  EXPECT_GT(checked, 100);
  for (const std::string& v : violations) ADD_FAILURE() << v;
  for (const std::string& loop : shippedTable().cycles()) ADD_FAILURE() << "rooms include one another: " << loop;
  for (const std::string& unused : unusedPermissions(shippedTable(), uses))
    ADD_FAILURE() << "a permission no include uses: " << unused;
}

}  // namespace
}  // namespace test
