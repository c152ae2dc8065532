#pragma once
// Settings of this installation: a key=value file "settings.ini" in the data folder, and
// environment variables FOOTBALL_CAREER_<KEY> (upper case), which win over the file.
// Addresses and keys of outside services live here, never in the code.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

namespace setting {
inline constexpr std::string_view kDataDir = "data_dir";
inline constexpr std::string_view kLanguage = "language";  // overrides the system language
inline constexpr std::string_view kAdsAndroidKey = "ads_android_key";
inline constexpr std::string_view kAdsIosKey = "ads_ios_key";
inline constexpr std::string_view kAdsAnswer = "ads_answer";      // stand-in: shown, error or silent
inline constexpr std::string_view kPrivacyPage = "privacy_page";  // address of the privacy page
inline constexpr std::string_view kCrossPromotionServer = "cross_promotion_server";
inline constexpr std::string_view kDeveloper = "developer";  // developer keys and overlay
inline constexpr std::string_view kSeed = "seed";            // fixes the random draws, to replay a run
}  // namespace setting

class Settings {
 public:
  Settings() = default;
  // The file of the folder (missing is fine), then the environment.
  static Settings load(const std::filesystem::path& dataFolder);
  // Lines "key = value"; blank lines and lines starting with '#' or ';' are skipped; other
  // lines without '=' are logged with `origin` and their number and skipped.
  static Settings parse(std::string_view text, std::string_view origin);

  bool has(std::string_view key) const;
  std::string get(std::string_view key, std::string_view fallback = "") const;
  // True for "1", "true", "yes" and "on" in any case.
  bool flag(std::string_view key) const;
  void set(std::string_view key, std::string value);
  // Every FOOTBALL_CAREER_<KEY> variable of the environment, as key in lower case.
  void applyEnvironment();

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// The variable that sets a key: "language" -> "FOOTBALL_CAREER_LANGUAGE".
std::string environmentVariableFor(std::string_view key);

// The folder of the store, the settings file, the analytics file: the command line's
// --data-dir, else FOOTBALL_CAREER_DATA_DIR, else $XDG_DATA_HOME/football-career, else
// ~/.local/share/football-career. It is created when missing; failure is logged.
// SDL_GetPrefPath is not used: it takes a relative XDG_DATA_HOME as it stands (which this
// rule ignores, as the XDG rules say) and gives nothing without HOME, so it would move
// those players' saves.
std::filesystem::path resolveDataFolder(std::string_view commandLineDir);

}  // namespace engine
