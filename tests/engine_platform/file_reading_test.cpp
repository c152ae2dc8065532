// Whole-file reads within a cap: only regular files, refused at once otherwise.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/file_reading.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Kind = engine::FileReadError::Kind;
using test::SpecialFile;
// Checks that reading, opening for a write and loading settings accept regular files only and stop
// at a size cap. Special files are put where a file is expected, and each call runs under a
// one-second limit because opening such a thing can block. A refusal comes back as a value with a
// kind and a message, so tests first ask which alternative they hold and then look inside. The
// settings tests go one level up, where a refusal becomes a log entry and empty settings.
constexpr size_t kCap = 1000;

class SpecialInPlace : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(SpecialInPlace, IsRefusedAtOnceAsNotAFile) {
  test::TempFolder folder;
  ASSERT_TRUE(test::placeSpecialFile(folder / "file", GetParam()));
  // The result is wrapped twice: an empty outer value means the time ran out, and the inner one
  // holds either the text or the error. That is why two asserts come before the error is used.
  auto read = test::withinASecond([path = folder / "file"] { return engine::readWholeFile(path, kCap); });
  ASSERT_TRUE(read) << "the read did not end within a second";
  ASSERT_TRUE(std::holds_alternative<engine::FileReadError>(*read));
  const engine::FileReadError& error = std::get<engine::FileReadError>(*read);
  EXPECT_EQ(error.kind, Kind::NotAFile);
  // The message must name the full path, so that a log line alone tells which file was refused.
  EXPECT_NE(error.message.find((folder / "file").string()), std::string::npos) << error.message;
}

// Nor is one opened for a write: it is neither waited on nor written.
TEST_P(SpecialInPlace, IsRefusedAtOnceForAWrite) {
  test::TempFolder folder;
  ASSERT_TRUE(test::placeSpecialFile(folder / "file", GetParam()));
  // Both uses meet the same special file in turn, so a first open that replaced it with a regular
  // file would make the second round fail.
  for (engine::FileUse use : {engine::FileUse::Append, engine::FileUse::Replace}) {
    auto opened = test::withinASecond([path = folder / "file", use] { return engine::openRegularFile(path, use); });
    ASSERT_TRUE(opened) << "the open did not end within a second";
    ASSERT_TRUE(std::holds_alternative<engine::FileReadError>(*opened));
    const engine::FileReadError& error = std::get<engine::FileReadError>(*opened);
    EXPECT_EQ(error.kind, Kind::NotAFile);
    EXPECT_NE(error.message.find((folder / "file").string()), std::string::npos) << error.message;
  }
}

// A settings file that is not one is logged and leaves the settings empty.
TEST_P(SpecialInPlace, AsTheSettingsFileIsLoggedAndSkipped) {
  test::TempFolder folder;
  ASSERT_TRUE(test::placeSpecialFile(folder / "settings.ini", GetParam()));
  engine::LogCapture log;
  // load() is given the folder and finds settings.ini in it. It returns settings even when the
  // file is refused, so start-up can go on with defaults.
  auto settings = test::withinASecond([&folder] { return engine::Settings::load(folder.path()); });
  ASSERT_TRUE(settings) << "start-up did not get past the settings within a second";
  EXPECT_FALSE(settings->has("language"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "settings.ini"));
}

// The generator puts the name of the kind into the test name instead of an index; GoogleTest needs
// these names to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialInPlace, ::testing::ValuesIn(test::kSpecialFiles),
                         [](const auto& info) { return std::string(test::nameOf(info.param)); });

TEST(WholeFileRead, ReadsUpToTheCapAndNoFurther) {
  test::TempFolder folder;
  folder.write("at", std::string(kCap, 'x'));
  // One byte past the cap. The cap itself is still allowed, and a larger file is refused whole
  // instead of being cut to 1000 bytes.
  folder.write("over", std::string(kCap + 1, 'x'));
  auto at = engine::readWholeFile(folder / "at", kCap);
  ASSERT_TRUE(std::holds_alternative<std::string>(at));
  EXPECT_EQ(std::get<std::string>(at).size(), kCap);
  auto over = engine::readWholeFile(folder / "over", kCap);
  ASSERT_TRUE(std::holds_alternative<engine::FileReadError>(over));
  EXPECT_EQ(std::get<engine::FileReadError>(over).kind, Kind::TooLarge);
  auto missing = engine::readWholeFile(folder / "none", kCap);
  ASSERT_TRUE(std::holds_alternative<engine::FileReadError>(missing));
  // An absent file has its own kind, so callers can tell it from one that is there but refused.
  EXPECT_EQ(std::get<engine::FileReadError>(missing).kind, Kind::Missing);
}

TEST(FileWrite, MakesAnAbsentFileAppendsToOneAndReplacesOne) {
  test::TempFolder folder;
  // An ASSERT inside a lambda leaves only the lambda, and needs it to return nothing. The test
  // goes on after such a failure.
  const auto write = [&](engine::FileUse use, std::string_view text) {
    auto opened = engine::openRegularFile(folder / "file", use);
    ASSERT_TRUE(std::holds_alternative<engine::FileDescriptor>(opened));
    EXPECT_TRUE(engine::writeAll(std::get<engine::FileDescriptor>(opened), text));
  };
  // The first append finds no file and has to create it; the second has to keep what is there.
  write(engine::FileUse::Append, "one ");
  write(engine::FileUse::Append, "two");
  EXPECT_EQ(std::get<std::string>(engine::readWholeFile(folder / "file", kCap)), "one two");
  // The new text is shorter than the old one on purpose: without truncation the file would read
  // "threewo".
  write(engine::FileUse::Replace, "three");
  EXPECT_EQ(std::get<std::string>(engine::readWholeFile(folder / "file", kCap)), "three");
}

TEST(WholeFileRead, AnOversizedSettingsFileIsNotUsed) {
  test::TempFolder folder;
  // The valid line comes first and the filler takes the file past 64 KiB. Had the reader cut the
  // file and parsed its start, the language would be set and the next check would fail.
  folder.write("settings.ini", "language = German\n" + std::string(64 * 1024UL, '#'));
  engine::LogCapture log;
  EXPECT_FALSE(engine::Settings::load(folder.path()).has("language"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "larger than"));
}

}  // namespace
