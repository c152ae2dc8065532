// A store that cannot save says so: files whose tables will not take the game's writes are
// moved aside at open, a damaged file that cannot be moved is left alone, and a save that
// fails (a full disk, a read-only or immutable file, a file moved or replaced under the game)
// is reported whole, keeping the previous save; a store opened on a full disk reads its career.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/store/game_database.h"
#include "engine/base/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/immutable_file.h"
#include "tests/support/temp_folder.h"

namespace {

using Cause = engine::KeyValueStore::SaveFailure::Cause;

std::unique_ptr<engine::SqliteStore> openStore(const std::filesystem::path& folder) {
  auto opened = engine::openGameDatabase(folder);
  if (!opened.database) return nullptr;
  return std::make_unique<engine::SqliteStore>(opened.database);
}

int movedAsideFiles(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("store.sqlite.damaged-") &&
        !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
      ++count;
  return count;
}

// A career's worth of keys, saved as one group.
void saveCareer(engine::KeyValueStore& store, const std::string& version) {
  auto group = store.group();
  for (int k = 0; k < 300; ++k) store.setString("Esp1" + std::to_string(k), version + std::string(200, '.'));
}

const char* causeName(Cause cause) {
  switch (cause) {
    case Cause::Full: return "full";
    case Cause::ReadOnly: return "read-only";
    case Cause::Other: return "other";
  }
  return "";
}

void saveFirstCareer(const std::filesystem::path& folder) {
  auto store = openStore(folder);
  ASSERT_TRUE(store);
  saveCareer(*store, "first");
}

// Opens the store saved with "first", reads it, and saves twice: what was read, then what
// each save reported ("first full full" on a full disk).
std::string readThenSaveTwice(const std::filesystem::path& folder) {
  auto store = openStore(folder);
  if (!store) return "<no store>";
  std::string seen = store->getString("Esp10").substr(0, 5);
  for (int save = 0; save < 2; ++save) {
    saveCareer(*store, "second");
    const auto& failure = store->lastSaveFailure();
    seen += failure ? std::string(" ") + causeName(failure->cause) : " saved";
  }
  return seen;
}

struct Schema {
  const char* name;
  const char* sql;
};

class NearRightSchema : public ::testing::TestWithParam<Schema> {};

// Each of these opened before and then failed every save; now the file is moved aside (kept
// for a person to look at) and a store that saves begins.
TEST_P(NearRightSchema, IsMovedAsideAtOpen) {
  test::TempFolder folder;
  {
    auto made = engine::SqliteDatabase::open(folder / engine::kGameDatabaseFileName, GetParam().sql, "SELECT 1");
    ASSERT_TRUE(made.database);
  }
  engine::LogCapture log;
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "moved aside"));
  EXPECT_EQ(movedAsideFiles(folder.path()), 1);
  store->setString("GamePersistentData", "{}");
  store->setInt("GDPR", 1);
  EXPECT_FALSE(store->lastSaveFailure());
  EXPECT_EQ(store->getString("GamePersistentData"), "{}");
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, NearRightSchema,
    ::testing::Values(
        Schema{"NoPrimaryKey", "CREATE TABLE entries (key TEXT NOT NULL, value);"},
        Schema{"AView",
               "CREATE TABLE kept (key TEXT PRIMARY KEY NOT NULL, value);"
               "CREATE VIEW entries AS SELECT key, value FROM kept;"},
        Schema{"IntegerKey", "CREATE TABLE entries (key INTEGER PRIMARY KEY, value);"},
        Schema{"WritesRefused",
               "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
               "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        Schema{"OnlyNumbers",
               "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value CHECK (typeof(value) = 'integer'));"},
        Schema{"NoticesWithoutIds", "CREATE TABLE notifications (title TEXT, body TEXT);"}),
    [](const ::testing::TestParamInfo<Schema>& info) { return std::string(info.param.name); });

// The folder cannot be written: the damaged file stays as it is, the log does not claim it
// was moved, and the open fails with words for the player.
TEST(StoreOpen, ADamagedFileInAFolderThatCannotBeWrittenIsLeftAlone) {
  test::TempFolder folder;
  const auto file = folder / engine::kGameDatabaseFileName;
  std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
  chmod(file.c_str(), 0644);
  chmod(folder.path().c_str(), 0555);
  const std::string answer = test::inChildProcess([&] {
    if (!test::becomeAnOrdinaryUser()) return std::string("<cannot drop privileges>");
    engine::LogCapture log;
    const auto opened = engine::openGameDatabase(folder.path());
    if (opened.database) return std::string("<opened>");
    return opened.error + (log.contains("moved aside as") ? " <claimed moved>" : "");
  });
  chmod(folder.path().c_str(), 0700);
  EXPECT_NE(answer.find("cannot be moved aside"), std::string::npos) << answer;
  EXPECT_EQ(answer.find("<claimed moved>"), std::string::npos) << answer;
  EXPECT_EQ(movedAsideFiles(folder.path()), 0);
  EXPECT_EQ(std::filesystem::file_size(file), 8192u);
}

TEST(StoreOpen, TheLockIsOnTheFolderSoNoLockFileCanBeDeleted) {
  test::TempFolder folder;
  auto first = openStore(folder.path());
  ASSERT_TRUE(first);
  // Whatever a user deletes beside the store while the game runs, a second copy stays out.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (!entry.path().filename().string().starts_with(engine::kGameDatabaseFileName))
      std::filesystem::remove(entry.path());
  engine::LogCapture log;
  EXPECT_FALSE(engine::openGameDatabase(folder.path()).database);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "already running"));
}

// The full disk: a child under a file-size limit saves again; the save fails whole and the
// store reports it as a full disk, and the previous save is all there afterwards.
TEST(StoreSave, AFullDiskFailsTheWholeSaveAndKeepsThePreviousOne) {
  test::TempFolder folder;
  saveFirstCareer(folder.path());
  const std::string answer = test::inChildProcess([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    auto store = openStore(folder.path());
    if (!store) return std::string("<no store>");
    const rlimit limit{64 * 1024UL, 64 * 1024UL};
    setrlimit(RLIMIT_FSIZE, &limit);
    engine::LogCapture log;
    saveCareer(*store, "second");
    const auto& failure = store->lastSaveFailure();
    if (!failure) return std::string("<saved>");
    const std::string first = store->getString("Esp10").substr(0, 5);
    return std::string(failure->cause == Cause::Full ? "full" : "other:" + failure->detail) + " " + first + " " +
           std::to_string(log.lines().size());
  });
  EXPECT_EQ(answer, "full first 0") << "reported as a full disk, the first save still read, no log lines";
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  for (int k = 0; k < 300; ++k) ASSERT_EQ(store->getString("Esp1" + std::to_string(k)).substr(0, 5), "first") << k;
}

// A store file the player may not write: it opens, its career reads, and every save says
// that the store is read-only.
TEST(StoreSave, AReadOnlyStoreReadsAndReportsEverySave) {
  test::TempFolder folder;
  saveFirstCareer(folder.path());
  const auto file = folder / engine::kGameDatabaseFileName;
  chmod(folder.path().c_str(), 0777);  // the journal files may still be made beside it
  chmod(file.c_str(), 0444);
  const std::string answer = test::inChildProcess([&] {
    if (!test::becomeAnOrdinaryUser()) return std::string("<cannot drop privileges>");
    return readThenSaveTwice(folder.path());
  });
  chmod(folder.path().c_str(), 0700);
  chmod(file.c_str(), 0644);
  EXPECT_EQ(answer, "first read-only read-only");
}

// A disk already full when the game starts: the store opens, its career reads, and every
// save says the disk is full. (A file-size limit below the journal's first save stands in
// for the disk; the store file itself is larger than the limit.)
TEST(StoreOpen, OnAFullDiskTheStoreOpensReadsAndReportsEverySaveAsFull) {
  test::TempFolder folder;
  saveFirstCareer(folder.path());
  const std::string answer = test::inChildProcess([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t{16} * 1024, rlim_t{16} * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    return readThenSaveTwice(folder.path());
  });
  EXPECT_EQ(answer, "first full full");
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getString("Esp1299").substr(0, 5), "first");
}

struct Immutable {
  const char* name;
  std::vector<const char*> files;  // suffixes of the store's name
};

void PrintTo(const Immutable& c, std::ostream* out) { *out << c.name; }

class ImmutableStoreFiles : public ::testing::TestWithParam<Immutable> {};

// Files made immutable while the store is open (`chattr +i`, even on files open for writing):
// a save then fails or lands in the journal, as it can, and closing never kills the process.
// Whatever the save reported is what the store holds after.
TEST_P(ImmutableStoreFiles, CloseCleanlyAndHoldWhatTheSaveReported) {
  test::TempFolder folder;
  const auto file = [&](const char* suffix) { return folder / (engine::kGameDatabaseFileName + std::string(suffix)); };
  const std::string answer = test::inChildProcess([&] {
    auto store = openStore(folder.path());
    if (!store) return std::string("<no store>");
    saveCareer(*store, "first");
    for (const char* suffix : GetParam().files)
      if (!test::setImmutable(file(suffix), true)) return std::string("<cannot make files immutable>");
    saveCareer(*store, "second");
    std::string saved = store->lastSaveFailure() ? "first" : "second";
    store.reset();
    return saved;
  });
  for (const char* suffix : GetParam().files) test::setImmutable(file(suffix), false);
  if (answer == "<cannot make files immutable>")
    GTEST_SKIP() << "immutable files need root and a file system that keeps the flag";
  ASSERT_TRUE(answer == "first" || answer == "second") << answer;
  auto store = openStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getString("Esp10").substr(0, answer.size()), answer);
  EXPECT_EQ(store->getString("Esp1299").substr(0, answer.size()), answer);
}

INSTANTIATE_TEST_SUITE_P(Files, ImmutableStoreFiles,
                         ::testing::Values(Immutable{"TheStore", {""}}, Immutable{"TheJournal", {"-wal"}},
                                           Immutable{"Both", {"", "-wal"}}),
                         [](const ::testing::TestParamInfo<Immutable>& info) { return std::string(info.param.name); });

struct Replacement {
  const char* name;
  std::function<void(const test::TempFolder&)> replace;
};

void PrintTo(const Replacement& c, std::ostream* out) { *out << c.name; }

class ReplacedStore : public ::testing::TestWithParam<Replacement> {};

// The store's files from one folder to another.
void moveTheStore(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* suffix : {"", "-wal"}) {
    const std::string name = engine::kGameDatabaseFileName + std::string(suffix);
    std::filesystem::rename(from / name, to / name);
  }
}

void moveTheStoreAway(const test::TempFolder& folder) { moveTheStore(folder.path(), folder / "gone"); }

// The store open in `folder`, a career saved, and a folder "gone" to move it into.
std::unique_ptr<engine::SqliteStore> openStoreSavedOnce(const test::TempFolder& folder) {
  std::filesystem::create_directory(folder / "gone");
  auto store = openStore(folder.path());
  if (store) saveCareer(*store, "first");
  return store;
}

// The store's files moved, deleted or replaced under the running game: a save into the file
// still open would reach no later start, so every save fails, saying why; the file moved keeps
// the last save made before.
TEST_P(ReplacedStore, FailsEverySaveAndSaysWhy) {
  test::TempFolder folder;
  auto store = openStoreSavedOnce(folder);
  ASSERT_TRUE(store);
  GetParam().replace(folder);
  for (int save = 0; save < 2; ++save) {
    saveCareer(*store, "second");
    const auto& failure = store->lastSaveFailure();
    ASSERT_TRUE(failure) << "save " << save;
    EXPECT_NE(failure->detail.find("no longer the file this run opened"), std::string::npos) << failure->detail;
  }
  store.reset();
  if (std::filesystem::is_regular_file(folder / "gone" / engine::kGameDatabaseFileName)) {
    auto moved = openStore(folder / "gone");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->getString("Esp10").substr(0, 5), "first");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReplacedStore,
    ::testing::Values(Replacement{"MovedAway", moveTheStoreAway},
                      Replacement{"AFolderInItsPlace",
                                  [](const test::TempFolder& folder) {
                                    moveTheStoreAway(folder);
                                    std::filesystem::create_directory(folder / engine::kGameDatabaseFileName);
                                  }},
                      Replacement{"AnotherFileInItsPlace",
                                  [](const test::TempFolder& folder) {
                                    moveTheStoreAway(folder);
                                    folder.write(engine::kGameDatabaseFileName, "another");
                                  }},
                      Replacement{"Deleted",
                                  [](const test::TempFolder& folder) {
                                    std::filesystem::remove(folder / engine::kGameDatabaseFileName);
                                  }}),
    [](const ::testing::TestParamInfo<Replacement>& info) { return std::string(info.param.name); });

TEST(StoreSave, AStoreMovedBackSavesAgain) {
  test::TempFolder folder;
  auto store = openStoreSavedOnce(folder);
  ASSERT_TRUE(store);
  moveTheStoreAway(folder);
  saveCareer(*store, "second");
  ASSERT_TRUE(store->lastSaveFailure());
  moveTheStore(folder / "gone", folder.path());
  saveCareer(*store, "third");
  EXPECT_FALSE(store->lastSaveFailure());
  store.reset();
  EXPECT_EQ(openStore(folder.path())->getString("Esp10").substr(0, 5), "third");
}

TEST(StoreSave, AFailedWriteFailsItsGroupAndTheNextGoodSaveClearsIt) {
  engine::MemoryStore store;
  saveCareer(store, "first");
  store.failWrites(engine::KeyValueStore::SaveFailure{Cause::Full, "disk full"});
  saveCareer(store, "second");
  ASSERT_TRUE(store.lastSaveFailure());
  EXPECT_EQ(store.lastSaveFailure()->cause, Cause::Full);
  EXPECT_EQ(store.getString("Esp10").substr(0, 5), "first");
  store.setInt("GDPR", 1);  // one write on its own fails too
  EXPECT_FALSE(store.hasKey("GDPR"));
  store.failWrites(std::nullopt);
  saveCareer(store, "third");
  EXPECT_FALSE(store.lastSaveFailure());
  EXPECT_EQ(store.getString("Esp1299").substr(0, 5), "third");
}

}  // namespace
