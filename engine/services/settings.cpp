/*
 * Fills one map of settings from the file and then from the environment, where a later value for a
 * key replaces the earlier one. Both sources lower-case their keys, while the lookups compare
 * exactly, so callers must ask in lower case. resolveDataFolder() reads the environment directly
 * because the folder has to be known before load() can find the file. A data_dir line inside the
 * file therefore does not move the folder.
 */
#include "engine/services/settings.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/file_reading.h"
#include "engine/base/log.h"

extern char** environ;

namespace engine {

namespace {
constexpr std::string_view kEnvironmentPrefix = "FOOTBALL_CAREER_";
constexpr std::string_view kFileName = "settings.ini";
constexpr std::string_view kGameFolder = "football-career";
// Far beyond any real settings file.
constexpr size_t kMaxFileBytes = size_t{64} * 1024;

// The result is a view into the caller's text and lives no longer than it does. A trailing '\r'
// counts as blank, so files with Windows line ends parse too.
std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// " Language = es " becomes "language" with the value "es". The first '=' ends the key, so a value
// may contain more of them. A '#' after the value is part of it: "developer = 1 # on" stores "1 #
// on", which flag() reads as false.
Settings Settings::parse(std::string_view text, std::string_view origin) {
  Settings settings;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const size_t equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos ? "" : trim(line.substr(0, equals));
    // A line such as "= es" has an empty key and is skipped like one without '='.
    if (key.empty()) {
      log::warning("settings: " + std::string(origin) + ":" + std::to_string(lineNumber) +
                   " is not a 'key = value' line; skipped");
      continue;
    }
    settings.set(lowerCase(key), std::string(trim(line.substr(equals + 1))));
  }
  return settings;
}

Settings Settings::load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  Settings settings;
  const auto read = readWholeFile(file, kMaxFileBytes);
  if (const auto* text = std::get_if<std::string>(&read))
    settings = parse(*text, file.string());
  else if (const auto& error = std::get<FileReadError>(read); error.kind != FileReadError::Kind::Missing)
    log::error("settings: " + error.message + "; the file's settings are not used");
  // Runs even when the file is missing or unreadable, so the environment alone can configure a
  // run.
  settings.applyEnvironment();
  return settings;
}

void Settings::applyEnvironment() {
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view variable = *entry;
    if (!variable.starts_with(kEnvironmentPrefix)) continue;
    const size_t equals = variable.find('=');
    if (equals == std::string_view::npos) continue;
    // The prefix is 16 characters long and holds no '=', so the subtraction cannot go below zero.
    // For FOOTBALL_CAREER_LANGUAGE=de, '=' is at 24 and the 8 characters from 16 give the key
    // "language". The value is not trimmed, and an empty one still replaces the file's.
    const std::string_view key = variable.substr(kEnvironmentPrefix.size(), equals - kEnvironmentPrefix.size());
    if (!key.empty()) set(lowerCase(key), std::string(variable.substr(equals + 1)));
  }
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Settings::get(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  // The fallback is for absent keys only; a key set to nothing returns the empty string.
  return found == values_.end() ? std::string(fallback) : found->second;
}

bool Settings::flag(std::string_view key) const {
  const std::string value = lowerCase(get(key));
  return value == "1" || value == "true" || value == "yes" || value == "on";
}

void Settings::set(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

std::string environmentVariableFor(std::string_view key) {
  std::string name(kEnvironmentPrefix);
  for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::filesystem::path resolveDataFolder(std::string_view commandLineDir) {
  std::filesystem::path folder;
  const std::string fromEnvironment = environmentVariableFor(setting::kDataDir);
  // The command line and the game's own variable name the folder itself, while the other choices
  // get kGameFolder appended. Variables that are set but empty count as unset.
  if (!commandLineDir.empty()) {
    folder = commandLineDir;
  } else if (const char* dir = std::getenv(fromEnvironment.c_str()); dir && *dir) {
    folder = dir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    folder = std::filesystem::path(xdg) / kGameFolder;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / ".local" / "share" / kGameFolder;
  } else {
    log::warning("settings: neither HOME nor XDG_DATA_HOME is set; the data folder is the current folder");
    folder = std::filesystem::current_path() / kGameFolder;
  }
  std::error_code error;
  // An existing folder is no error. The path is returned even when creation fails, so callers
  // learn of that only when they use it.
  std::filesystem::create_directories(folder, error);
  if (error) log::error("settings: cannot create the data folder " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace engine
