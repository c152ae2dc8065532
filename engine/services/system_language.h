#pragma once
// The language of the system as its English name ("Spanish", "English", "German",
// "French", ...), "Unknown" when the locale names none that is known.
#include <string>
#include <string_view>

namespace engine {

class Settings;

// The setting "language" (an English name or a code like "de" or "de_DE") when set, else
// the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, else the first locale
// SDL_GetPreferredLocales gives (a phone's own list). The variables come before SDL's list
// because on the desktop SDL reads only LANG, then LANGUAGE.
std::string systemLanguage(const Settings& settings);
// "es", "es_ES.UTF-8", "pt_BR" -> "Spanish", "Spanish", "Portuguese"; "Unknown" otherwise.
std::string languageNameOfLocale(std::string_view locale);

}  // namespace engine
