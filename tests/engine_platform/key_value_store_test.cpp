// The key-value store's contract, for the memory store and the SQLite store alike, and the
// SQLite store's own promises: persistence, damaged files, a second copy, a killed save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/store/game_database.h"
#include "engine/base/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/temp_folder.h"

namespace {

// Gives null when the database cannot be opened, so a caller can assert on the pointer. Tests that
// need the error text or raw SQL call openGameDatabase themselves.
std::unique_ptr<engine::SqliteStore> openStore(const std::filesystem::path& folder) {
  auto opened = engine::openGameDatabase(folder);
  if (!opened.database) return nullptr;
  return std::make_unique<engine::SqliteStore>(opened.database);
}

struct StoreKind {
  const char* name;
  // Builds an empty store for one test. The folder is for stores that live in a file; the memory
  // store ignores it.
  std::function<std::unique_ptr<engine::KeyValueStore>(const test::TempFolder&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoreKind. Without it a failing case would be printed as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class StoreContract : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    store = GetParam().make(folder);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test dereferences a null
    // store.
    ASSERT_TRUE(store);
  }
  // Declared before the store because members are destroyed in reverse order: the store lets go of
  // its file before the folder object is destroyed.
  test::TempFolder folder;
  std::unique_ptr<engine::KeyValueStore> store;
};

TEST_P(StoreContract, ValuesRoundTripAndMissingKeysGiveTheDefault) {
  // Mixes accents, both quote marks, a backslash, a newline, a four-byte UTF-8 character and SQL
  // text. It serves as a value and as a key below, so neither may be pasted unescaped into a
  // statement.
  const std::string awkward = "Ñandú \"quoted\" \\ back\nline \xF0\x9F\x98\x80 '; DROP TABLE entries; --";
  store->setInt("MatchSpeed", 3);
  store->setInt("Min", INT32_MIN);
  store->setString("Name", awkward);
  store->setString("Empty", "");
  store->setString(awkward, "key with odd characters");
  EXPECT_EQ(store->getInt("MatchSpeed", 1), 3);
  EXPECT_EQ(store->getInt("Min"), INT32_MIN);
  EXPECT_EQ(store->getString("Name"), awkward);
  // An empty string is a stored value, not an absent one: the key exists and the default "x" is
  // not used.
  EXPECT_TRUE(store->hasKey("Empty"));
  EXPECT_EQ(store->getString("Empty", "x"), "");
  EXPECT_EQ(store->getString(awkward), "key with odd characters");
  EXPECT_FALSE(store->hasKey("GDPR"));
  EXPECT_EQ(store->getInt("GDPR", 7), 7);
  EXPECT_EQ(store->getString("Language", "Default"), "Default");
}

TEST_P(StoreContract, AKeyHoldsOneValueThatReadsAsTheOtherTypeWhereItHoldsOne) {
  store->setInt("k", -5);
  EXPECT_EQ(store->getString("k", "none"), "-5");
  store->setString("k", "5");
  EXPECT_EQ(store->getInt("k", -1), 5);
  EXPECT_EQ(store->getString("k"), "5");
  // The whole text must be a plain decimal int, so trailing characters, a leading space and a plus
  // sign all give the default. The last two lie one past each end of the 32-bit range, 2147483647
  // and -2147483648.
  for (const char* notAnInt : {"5x", " 5", "+5", "5.0", "", "2147483648", "-2147483649"}) {
    store->setString("k", notAnInt);
    EXPECT_EQ(store->getInt("k", -1), -1) << notAnInt;
  }
  store->setInt("k", 6);
  EXPECT_EQ(store->getInt("k"), 6);
}

TEST_P(StoreContract, DeleteKeyAndDeleteAll) {
  store->setInt("GDPR", 1);
  store->setString("GamePersistentData", "{}");
  store->setInt("VFX", 0);
  store->deleteKey("VFX");
  // Deleting a key that does not exist must pass quietly and leave the others alone.
  store->deleteKey("never-written");
  EXPECT_FALSE(store->hasKey("VFX"));
  EXPECT_TRUE(store->hasKey("GDPR"));
  store->deleteAll();
  EXPECT_TRUE(store->keys().empty());
  EXPECT_FALSE(store->hasKey("GDPR"));
  // Writing after deleteAll shows that the store stays usable and that no older key comes back in
  // the list.
  store->setInt("GDPR", 1);
  EXPECT_EQ(store->keys(), std::vector<std::string>{"GDPR"});
}

TEST_P(StoreContract, NestedGroupsJoinTheOuterOne) {
  store->setInt("a", 0);
  {
    // A group lasts as long as the object returned, so the braces decide when it ends. It has to
    // be kept in a named variable; a discarded temporary would end at once.
    auto outer = store->group();
    store->setInt("a", 1);
    {
      auto inner = store->group();
      store->setInt("b", 2);
    }
    // The inner group has ended here, yet the store is still in a group: only the end of the
    // outermost one finishes the save.
    EXPECT_TRUE(store->inGroup());
    EXPECT_EQ(store->getInt("b"), 2);  // the group's own writes are visible inside it
  }
  EXPECT_FALSE(store->inGroup());
  EXPECT_EQ(store->getInt("a"), 1);
  EXPECT_EQ(store->getInt("b"), 2);
}

TEST_P(StoreContract, AGroupLeftByAnExceptionSavesNothing) {
  store->setInt("a", 0);
  try {
    auto outer = store->group();
    store->setInt("a", 1);
    // The deletion belongs to the group too. After the rollback "a" must be 0 again, neither 1 nor
    // missing.
    store->deleteAll();
    {
      auto inner = store->group();
      store->setInt("c", 3);
      // Unwinding destroys inner first and then outer, so both groups end during an exception, and
      // the writes of both have to be dropped.
      throw std::runtime_error("save interrupted");
    }
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->getInt("a"), 0);
  EXPECT_FALSE(store->hasKey("c"));
  // The next group works normally.
  {
    auto group = store->group();
    store->setInt("a", 9);
  }
  EXPECT_EQ(store->getInt("a"), 9);
}

// Runs each StoreContract test once per store. The last lambda makes the suffix of the test name,
// such as DeleteKeyAndDeleteAll/Sqlite, so a kind's name must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    testing::Values(StoreKind{"Memory",
                              [](const test::TempFolder&) -> std::unique_ptr<engine::KeyValueStore> {
                                return std::make_unique<engine::MemoryStore>();
                              }},
                    StoreKind{"Sqlite",
                              [](const test::TempFolder& f) -> std::unique_ptr<engine::KeyValueStore> {
                                return openStore(f.path());
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

TEST(SqliteStoreFile, EveryWriteSurvivesReopeningWithoutACommit) {
  test::TempFolder folder;
  {
    // The inner block closes this store before the folder is opened again; a second open while the
    // first is held is refused.
    auto store = openStore(folder.path());
    store->setInt("HasMusic", 0);
    // Looks like a number but does not fit an int, so it has to come back as text, digit for
    // digit.
    store->setString("TiempoSalida", "-8584397436854775808");
  }
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getInt("HasMusic", 1), 0);
  EXPECT_EQ(store->getString("TiempoSalida"), "-8584397436854775808");
}

TEST(SqliteStoreFile, ASecondCopyIsRefusedWithAClearMessage) {
  test::TempFolder folder;
  auto first = openStore(folder.path());
  ASSERT_TRUE(first);
  first->setInt("GDPR", 1);
  // Captured from here on, so the message looked for below comes from the second open.
  engine::LogCapture log;
  const auto second = engine::openGameDatabase(folder.path());
  EXPECT_FALSE(second.database);
  EXPECT_NE(second.error.find("already running"), std::string::npos) << second.error;
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "already running"));
  EXPECT_EQ(first->getInt("GDPR"), 1);
  // The hold on the folder ends with the store, so the same process can open it again straight
  // away.
  first.reset();
  EXPECT_TRUE(openStore(folder.path()));
}

TEST(SqliteStoreFile, ADamagedFileIsMovedAsideAndAFreshStoreBegins) {
  test::TempFolder folder;
  const auto file = folder / engine::kGameDatabaseFileName;
  // The temporary stream is closed at the end of this statement, so all 8192 bytes are written
  // before the store looks at them. They lack the header that every SQLite database starts with.
  std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
  engine::LogCapture log;
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->keys().empty());
  store->setInt("GDPR", 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "moved aside"));
  int movedAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("store.sqlite.damaged-")) {
      ++movedAside;
      // The size is unchanged, so the damaged content was kept rather than truncated or
      // overwritten by the fresh store.
      EXPECT_EQ(std::filesystem::file_size(entry.path()), 8192u);
    }
  EXPECT_EQ(movedAside, 1);
}

TEST(SqliteStoreFile, ADatabaseOfAnotherShapeIsMovedAsideToo) {
  test::TempFolder folder;
  const auto file = folder / engine::kGameDatabaseFileName;
  {
    // A sound SQLite file with a table of the expected name but other columns. Finding a table
    // called entries is therefore not enough to accept a file.
    auto foreign = engine::SqliteDatabase::open(file,
                                                "CREATE TABLE entries (name TEXT, amount REAL);"
                                                "INSERT INTO entries VALUES ('x', 1.5);",
                                                "SELECT 1");
    ASSERT_TRUE(foreign.database);
  }
  engine::LogCapture log;
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "not the game's"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "moved aside"));
  store->setInt("GDPR", 1);
  EXPECT_EQ(store->getInt("GDPR"), 1);
}

TEST(SqliteStoreFile, AStoredIntegerBeyond32BitsReadsAsMissing) {
  test::TempFolder folder;
  auto opened = engine::openGameDatabase(folder.path());
  // Raw SQL on the same database puts in a number that setInt cannot take. 4294967296 is 2 to the
  // power 32, whose low 32 bits are zero, so a read that merely cut it down would give 0 instead
  // of the default 4.
  ASSERT_TRUE(opened.database->execute("INSERT INTO entries VALUES ('big', 4294967296)", "test"));
  engine::SqliteStore store(opened.database);
  engine::LogCapture log;
  EXPECT_EQ(store.getInt("big", 4), 4);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "out of range"));
}

// A value stored in a form the game does not write (a hand edit, another program) reads as
// the text it holds, and as an integer where that text is one.
struct ForeignValue {
  const char* name;
  const char* sql;  // the stored value
  // A std::string and not a char pointer, because the text of BlobOfBytes contains a zero byte.
  std::string text;
  // Also the default passed to getInt, so a row expecting -1 checks that the default came back.
  int integer;  // -1: none
};

// Prints the SQL because it is readable in every row, while the text may hold unprintable bytes.
void PrintTo(const ForeignValue& c, std::ostream* out) { *out << c.sql; }

class ForeignStorageClass : public testing::TestWithParam<ForeignValue> {};

TEST_P(ForeignStorageClass, ReadsAsTheTextItHolds) {
  test::TempFolder folder;
  auto opened = engine::openGameDatabase(folder.path());
  // The value is pasted in as an SQL literal, not bound, so that each row can pick its own form:
  // blob, text, integer, real or NULL.
  ASSERT_TRUE(
      opened.database->execute(std::string("INSERT INTO entries VALUES ('k', ") + GetParam().sql + ")", "test"));
  engine::SqliteStore store(opened.database);
  // Holds for the NULL row as well: the key exists, although getString then falls back to
  // "missing".
  EXPECT_TRUE(store.hasKey("k"));
  EXPECT_EQ(store.getString("k", "missing"), GetParam().text);
  EXPECT_EQ(store.getInt("k", -1), GetParam().integer);
}

// In BlobOfBytes the literal is split before "A", which would otherwise be read as another digit
// of the \xff escape, and the length 3 keeps the leading zero byte. The Integer row is beyond 32
// bits, so it reads as text but not as an int.
INSTANTIATE_TEST_SUITE_P(
    Values, ForeignStorageClass,
    testing::Values(ForeignValue{"BlobOfARecord", R"(CAST('{"coins":7}' AS BLOB))", R"({"coins":7})", -1},
                    ForeignValue{"BlobOfAnInteger", "CAST('12' AS BLOB)", "12", 12},
                    ForeignValue{"BlobOfBytes", "x'00ff41'",
                                 std::string("\0\xff"
                                             "A",
                                             3),
                                 -1},
                    ForeignValue{"TextOfAnInteger", "'-3'", "-3", -3},
                    ForeignValue{"Integer", "-8584397436854775808", "-8584397436854775808", -1},
                    ForeignValue{"Real", "2.5", "2.5", -1}, ForeignValue{"Null", "NULL", "missing", -1}),
    [](const testing::TestParamInfo<ForeignValue>& info) { return info.param.name; });

TEST(SqliteStoreFile, AnUnwritableFolderIsAnErrorNotACrash) {
  engine::LogCapture log;
  // On Linux /proc is a virtual file system where no folder can be created, not even by root, so
  // the test does not depend on permissions.
  const auto opened = engine::openGameDatabase("/proc/no-such-folder");
  EXPECT_FALSE(opened.database);
  EXPECT_FALSE(opened.error.empty());
}

// A child process saves 300 keys in one group, over and over, each round with a new
// version, and reports each finished save; it is killed at varied moments after some
// saves. Whatever the moment, the store then holds one version throughout, and a newer
// one than the last save reported.
TEST(SqliteStoreFile, ASaveKilledMidwayLeavesAllOldOrAllNewValues) {
  constexpr int kKeys = 300;
  const auto keyOf = [](int k) { return "TeamInfo" + std::to_string(k); };
  for (int run = 0; run < 6; ++run) {
    test::TempFolder folder;
    {
      auto store = openStore(folder.path());
      // Declared after the store, so the group ends first and the store closes next. Both are gone
      // before fork, since an SQLite connection must not be carried into a child process.
      auto group = store->group();
      for (int k = 0; k < kKeys; ++k) store->setString(keyOf(k), "0");
    }
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      auto store = openStore(folder.path());
      // Leaves without running the parent's exit handlers or the rest of the test in the child.
      // The parent's read then sees the end of the pipe and fails.
      if (!store) _exit(2);
      for (int version = 1;; ++version) {
        const std::string value = std::to_string(version);
        {
          // The block ends the group before the byte is written, so a byte in the pipe stands for
          // a finished save.
          auto group = store->group();
          for (int k = 0; k < kKeys; ++k) store->setString(keyOf(k), value);
        }
        (void)!write(saved[1], "s", 1);
      }
    }
    // With this copy of the write end open, read would block for good if the child died early,
    // instead of returning 0.
    close(saved[1]);
    const int savesToWaitFor = 1 + run;
    char note = 0;
    for (int i = 0; i < savesToWaitFor; ++i) ASSERT_EQ(read(saved[0], &note, 1), 1);
    usleep(run * 150);  // from right after a save to well inside the next one
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    waitpid(child, &status, 0);
    close(saved[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = openStore(folder.path());
    ASSERT_TRUE(store);
    const std::string first = store->getString(keyOf(0));
    // At least, because the child may have finished further saves before the kill. Run 2 waits for
    // three reports, so version 3, 4 or a later one is acceptable.
    EXPECT_GE(std::stoi(first), savesToWaitFor);
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->getString(keyOf(k)), first) << "key " << k << ", run " << run;
  }
}

}  // namespace
