/*
 * Chooses the newspaper's headline and article as text keys with their arguments, and turns them
 * into printable text in a separate step. For a match, the rating becomes a band, the band and the
 * result pick a row of a fixed table, and the row says which names fill each text. The bribe and
 * champion pages skip the table and build their arguments directly. Nothing is kept between calls.
 */
#include "season/newspaper_page.h"

#include <span>

#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"

namespace {

constexpr int kFewPlays = 6;

// Which names each page takes, in order; none marks an unformatted text.
enum class N { Club, Rival, Jugador, Local, Visitante, Liga };
struct Args {
  std::vector<N> names;
  bool formatted = true;
};
struct Row {
  Resultado resultado;
  Banda banda;
  const char* titularKey;
  Args titular;
  const char* descripcionKey;
  Args descripcion;
};

// It must stay above kRows, which copies it while being built: objects in one file are initialised
// in the order they are written.
const Args kPlain{{}, false};
// One row for each pair of the three results and four bands. The order of the names in a row is
// the order of the arguments handed to the text, so it has to agree with the text stored under
// that key.
const Row kRows[] = {
    {Resultado::Gana,
     Banda::Fatal,
     "Periodico.Titular.Gana.Fatal",
     {{N::Club}},
     "Periodico.Descripcion.Gana.Fatal",
     {{N::Jugador}}},
    {Resultado::Gana,
     Banda::Mal,
     "Periodico.Titular.Gana.Mal",
     {{N::Club}},
     "Periodico.Descripcion.Gana.Mal",
     {{N::Club, N::Jugador}}},
    {Resultado::Gana,
     Banda::Bien,
     "Periodico.Titular.Gana.Bien",
     {{N::Rival, N::Club}},
     "Periodico.Descripcion.Gana.Bien",
     {{N::Club, N::Jugador}}},
    {Resultado::Gana,
     Banda::Excelente,
     "Periodico.Titular.Gana.Excelente",
     {{N::Jugador, N::Liga}},
     "Periodico.Descripcion.Gana.Excelente",
     {{N::Jugador}}},
    {Resultado::Pierde,
     Banda::Fatal,
     "Periodico.Titular.Pierde.Fatal",
     {{N::Club}},
     "Periodico.Descripcion.Pierde.Fatal",
     {{N::Club, N::Jugador}}},
    {Resultado::Pierde,
     Banda::Mal,
     "Periodico.Titular.Pierde.Mal",
     {{N::Club}},
     "Periodico.Descripcion.Pierde.Mal",
     {{N::Jugador}}},
    {Resultado::Pierde,
     Banda::Bien,
     "Periodico.Titular.Pierde.Bien",
     {{N::Club, N::Rival}},
     "Periodico.Descripcion.Pierde.Bien",
     {{N::Club, N::Jugador}}},
    {Resultado::Pierde,
     Banda::Excelente,
     "Periodico.Titular.Pierde.Excelente",
     kPlain,
     "Periodico.Descripcion.Pierde.Excelente",
     {{N::Jugador, N::Club}}},
    {Resultado::Empata,
     Banda::Fatal,
     "Periodico.Titular.Empata.Fatal",
     kPlain,
     "Periodico.Descripcion.Empata.Fatal",
     {{N::Jugador}}},
    {Resultado::Empata,
     Banda::Mal,
     "Periodico.Titular.Empata.Mal",
     {{N::Club}},
     "Periodico.Descripcion.Empata.Mal",
     {{N::Jugador}}},
    {Resultado::Empata,
     Banda::Bien,
     "Periodico.Titular.Empata.Bien",
     {{N::Local, N::Visitante}},
     "Periodico.Descripcion.Empata.Bien",
     {{N::Jugador, N::Club}}},
    {Resultado::Empata,
     Banda::Excelente,
     "Periodico.Titular.Empata.Excelente",
     kPlain,
     "Periodico.Descripcion.Empata.Excelente",
     {{N::Club, N::Jugador}}},
};

const std::string& name(const NombresDelPartido& n, N which) {
  switch (which) {
    case N::Club: return n.club;
    case N::Rival: return n.rival;
    case N::Jugador: return n.jugador;
    case N::Local: return n.local;
    case N::Visitante: return n.visitante;
    case N::Liga: return n.liga;
  }
  // Every value of the enum returns above; this covers a value outside it.
  return n.club;
}

TextoPeriodico texto(const std::string& key, const Args& args, const NombresDelPartido& n) {
  TextoPeriodico t{key, {}, args.formatted};
  for (N which : args.names) t.args.push_back(name(n, which));
  return t;
}

}  // namespace

// Each test relies on the ones before it having failed, so their order matters: 2.5 is already
// Mal, 5 is already Bien, and 7.5 is still Bien.
Banda BandaDeValoracion(float valoracion) {
  if (valoracion < 2.5f) return Banda::Fatal;
  if (valoracion < 5) return Banda::Mal;
  if (valoracion <= 7.5f) return Banda::Bien;
  return Banda::Excelente;
}

PaginaPeriodico PaginaDelPartido(Resultado resultado, Banda banda, int participaciones, const NombresDelPartido& n) {
  // This must come before the table search, as it changes the row that is found: a win rated 8
  // with 5 plays prints the Bien page, with 6 plays the Excelente one. Defeats and draws keep
  // their band.
  if (resultado == Resultado::Gana && banda == Banda::Excelente && participaciones < kFewPlays) banda = Banda::Bien;
  for (const Row& row : kRows) {
    if (row.resultado != resultado || row.banda != banda) continue;
    return {texto(row.titularKey, row.titular, n), texto(row.descripcionKey, row.descripcion, n)};
  }
  return {};
}

PaginaPeriodico PaginaDelMaletin(const NombresDelPartido& n) {
  // The headline's only argument is a line break, so the text itself decides where it falls.
  return {{"Periodico.Titular.Maletin", {"\n"}}, {"Periodico.Descripcion.Maletin", {n.jugador, n.club, n.rival}}};
}

PaginaPeriodico PaginaDelCampeon(const std::string& campeon, int division, const std::string& pais, int jornada) {
  return {{"Periodico.Titular.Campeon", {campeon}},
          {"Periodico.Descripcion.Campeon", {std::to_string(division), pais, std::to_string(jornada)}}};
}

// `jornada` is the next matchday to play, so 31 - jornada are left, worth 3 points each. At 28
// that is 9 points: a leader on 60 is champion over a club on 50 (60 > 59), but not over one on
// 51, who could still draw level. Past matchday 30 the second test decides even when both are
// level on points.
bool EdicionDelCampeon(int lider, int segundo, int jornada) {
  constexpr int kLastMatchday = 30;
  return lider > segundo + 3 * (kLastMatchday + 1 - jornada) || jornada > kLastMatchday;
}

std::string Imprimir(const TextoPeriodico& t) {
  std::string text = GameText(t.key);
  // An unformatted text skips the formatter, so nothing in it is read as a placeholder.
  if (t.formatted) {
    std::vector<engine::FormatArgument> args(t.args.begin(), t.args.end());
    text = engine::formatText(text, std::span<const engine::FormatArgument>(args));
  }
  // Upper-casing comes last so that the inserted names are capitalised along with the text.
  return engine::toUpper(text);
}
