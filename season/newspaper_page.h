#pragma once
// Which headline and article the newspaper prints, and with which names: by the player's
// result and the band of his match rating, the story of a caught bribe, or the champion's
// extra edition. The texts are localisation keys with their arguments.
#include <string>
#include <vector>

enum class Resultado { Gana, Pierde, Empata };
enum class Banda { Fatal, Mal, Bien, Excelente };

// Fatal below 2.5, Mal below 5, Bien up to 7.5 included, Excelente above.
Banda BandaDeValoracion(float valoracion);

struct TextoPeriodico {
  std::string key;
  std::vector<std::string> args;
  bool formatted = true;  // an unformatted text is used as the table holds it
};

struct PaginaPeriodico {
  TextoPeriodico titular;
  TextoPeriodico descripcion;
};

// The names a page may print: the player's club, the rival, the player, the home and the
// away club of the match, and the league (the country's name when the club plays in the
// first division, else the club's name) of the win of an excellent player.
struct NombresDelPartido {
  std::string club, rival, jugador, local, visitante, liga;
};

// A win rated excellent with fewer than 6 plays is printed as a good win.
PaginaPeriodico PaginaDelPartido(Resultado resultado, Banda banda, int participaciones, const NombresDelPartido& n);
PaginaPeriodico PaginaDelMaletin(const NombresDelPartido& n);
PaginaPeriodico PaginaDelCampeon(const std::string& campeon, int division, const std::string& pais, int jornada);

// The champion's extra edition is due once the matchday before `jornada` is played: the
// runner-up cannot draw level even by winning every matchday left, or the season is over.
bool EdicionDelCampeon(int lider, int segundo, int jornada);

// The text in the game's language, formatted when it takes arguments, upper-cased.
std::string Imprimir(const TextoPeriodico& texto);
