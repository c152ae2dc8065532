/*
 * Finds a language's English name by running every source through one table. systemLanguage()
 * commits to the first source that is not empty: if that one is not recognised the answer is
 * "Unknown", and later sources are not tried. LC_ALL=C with LANGUAGE unset, for example, gives
 * "Unknown" without asking SDL.
 */
#include "engine/services/system_language.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/services/settings.h"

namespace engine {

namespace {
// The size must equal the number of rows. A spare row would hold empty texts, which match an empty
// locale and return "" in place of "Unknown".
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
    {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},     {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},
    {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},
}};

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// "pt_BR" or "pt" for the first locale in SDL's list; empty when it has none.
std::string firstPreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string first;
  // An entry without a language ends SDL's list, so this also covers an empty list. The texts are
  // copied because SDL_free() releases them with the list.
  if (locales && locales[0].language) {
    first = locales[0].language;
    if (locales[0].country) first += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return first;
}
}  // namespace

std::string languageNameOfLocale(std::string_view locale) {
  // LANGUAGE may list several ("es:en"); the first counts.
  locale = locale.substr(0, locale.find(':'));
  // Whole names are tried first, so a setting of "german" gives "German".
  for (const auto& [code, name] : kLanguages)
    if (sameLetters(locale, name)) return std::string(name);
  // Cuts off country, encoding and variant: "pt_BR.UTF-8" leaves "pt", found as Portuguese.
  // Without a separator the whole text is the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  for (const auto& [known, name] : kLanguages)
    if (sameLetters(code, known)) return std::string(name);
  return "Unknown";
}

std::string systemLanguage(const Settings& settings) {
  if (const std::string chosen = settings.get(setting::kLanguage); !chosen.empty()) return languageNameOfLocale(chosen);
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return languageNameOfLocale(value);
  return languageNameOfLocale(firstPreferredLocale());
}

}  // namespace engine
