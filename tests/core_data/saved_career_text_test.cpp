// A whole saved career, key by key and byte by byte, against the stored text of a reference
// save: a change of how records are written must not change what players' stores hold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/career_save.h"
#include "core/save_records.h"
#include "counting_store.h"
#include "engine/services/time_zone.h"

namespace {

const char* const kReference = GAME_SOURCE_ROOT "/tests/core_data/saved_career.txt";

// Texts that reach the store through names typed by the player, the club table and the shop.
const char* const kNames[] = {
    "Real Ñandú",
    "Zoë \"Ñu\" Müller",
    "Back\\slash / slash",
    "Tab\tand\nnew line",
    "Bell \x01 unit \x1F del \x7F",
    "Ελληνικά ς",
    "Москва",
    "北京 国安",
    "Gol \xF0\x9F\x98\x80",
    "bad \xFF byte",
    "cut \xC3",
    "line\xE2\x80\xA8sep",
    "",
};
constexpr size_t kNameCount = sizeof kNames / sizeof kNames[0];

engine::DateTime localDate(int y, int mo, int d, int h, int mi, int s) {
  return *engine::DateTime::fromParts(y, mo, d, h, mi, s, engine::DateKind::Local);
}

CareerData careerUnderWay() {
  CareerData data;
  int n = 0;
  for (const CareerData::LeagueEntry& league : CareerData::Leagues())
    for (TeamsInfo& row : data.*league.table) {
      ++n;
      row.key = n;
      row.name = std::string(kNames[n % kNameCount]) + " " + std::to_string(n);
      row.teamValue = n * 7919 % 100000;
      row.division = league.division;
      row.league = n % 5;
      row.leagueName = league.pais;
      row.equipLocal = "Equip" + std::to_string(n % 17);
      row.equipVisitante = kNames[static_cast<size_t>(n * 3) % kNameCount];
      row.puntos = n * 37 % 90;
      row.clasificacion = n % 16 + 1;  // not stored
      row.totalPartidos = n % 38;
      row.partidosGanados = n % 13;
      row.partidosEmpatados = n % 7;
    }
  data.ligaJugador = data.ligaAlemana2;

  GamePersistentData& r = data.gamePersistentData;
  r.Iniciado(true);
  r.TutorialTienda(true);
  r.Jornada(23);
  r.JornadasSinEventos(4);
  r.TiempoCuentaAtras(localDate(2026, 7, 14, 9, 0, 5));  // summer time
  r.LeaveTime(localDate(2026, 1, 13, 22, 15, 30));       // winter time
  r.Traspasado(true);
  // Floats whose shortest form is scientific (1.5e+15, 1e-04), whole (1) or long.
  r.XSueldo(1.5e15f);
  r.PlusAficion(true);
  r.PlusEventos(true);
  r.Nombre("José \"Pepe\" Núñez-Ærø \\ Ђорђе");
  r.DorsalDerecha(1);
  r.DorsalIzquierda(0);
  r.Liga("Alemania");
  r.Edad(19);
  r.Team(21);
  r.Stamina(7);
  r.Coins(2147483647);
  r.GainedCoins(123456);
  r.Diamantes(42);
  r.Entrenador(100.0f / 3);
  r.Aficion(99.99999f);
  r.Capitan(true);
  r.potencia = 104;
  r.precision = 57;
  r.resistencia = 100;
  r.Textura("Texturas/Piel3");
  r.Botas("Botas/Bota2");
  r.Cuerpo("Cuerpos/Cuerpo2");
  r.Pelo("");
  r.Color(engine::Color(1e-4f, 1.0f / 3, 1.0f / 255, 1));
  r.TotalPases(1200);
  r.TotalGoals(88);
  r.TotalAsistencias(31);
  r.TotalPartidos(140);
  r.TotalGanados(77);
  r.PocionPotencia(true);
  r.AffinityFans(true);
  r.NotificationReward(true);
  r.PeloIndex(4);

  int item = 0;
  const auto fill = [&](std::vector<EquipInfo>& list, size_t count, const char* tipo) {
    list.resize(count);
    for (EquipInfo& e : list) {
      ++item;
      e.key = item;
      e.name = std::string(kNames[item % kNameCount]);
      e.price = item * 250;
      e.tipo = tipo;
      e.durabilidad = item % 20;
      e.comprado = item % 2 == 0;
      e.equipado = item % 5 == 0;
      e.modEnergia = item % 4;
      e.modPotencia = item % 3;
      e.modPrecision = item % 6;
      e.modResistencia = item % 2;
      e.modTiempoMin = item % 9;
      e.modTiempoSec = item * 7 % 60;
      e.objeto = item % 3 == 0 ? "" : std::string(tipo) + "s/" + tipo + std::to_string(item);
      e.textura = std::string(tipo) + "s/" + tipo + "Tex" + std::to_string(item);
      e.indice = item;
    }
  };
  fill(data.botasCompradas, 6, "Bota");
  fill(data.pelosComprados, 12, "Pelo");
  fill(data.accesoriosComprados, 6, "Accesorio");
  fill(data.lujoComprados, 16, "Lujo");
  return data;
}

// One line a key, in key order: "KEY\tint N" or "KEY\ttext TEXT". Stored texts are JSON,
// dates and names, none holding a raw line break.
std::string storeLines(const test::CountingStore& store) {
  std::string lines;
  for (const std::string& key : store.keys())
    lines += key + (store.holdsInteger(key) ? "\tint " : "\ttext ") + store.getString(key, "") + "\n";
  return lines;
}

std::string readReference() {
  std::ifstream in(kReference, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string lines;
  std::istringstream all(text.str());
  for (std::string line; std::getline(all, line);)
    if (!line.starts_with('#')) lines += line + "\n";
  return lines;
}

TEST(SavedCareerText, EveryStoredKeyAndTextIsTheReferences) {
  const engine::TimeZoneOverride zone("Europe/Madrid");
  const CareerData data = careerUnderWay();
  test::CountingStore store;
  career_save::SaveData(store, data, {true, false}, "Spanish");
  career_save::SaveLigas(store, data);

  const std::string saved = storeLines(store);
  const std::string reference = readReference();
  ASSERT_FALSE(reference.empty()) << "cannot read " << kReference;
  if (saved == reference) return;
  // The first line that differs, and the whole save beside the binary for a diff.
  std::istringstream a(saved), b(reference);
  std::string mine, theirs;
  int line = 0;
  while (std::getline(a, mine) && std::getline(b, theirs) && mine == theirs) ++line;
  std::ofstream(testing::TempDir() + "saved_career.txt", std::ios::binary) << saved;
  FAIL() << "saved line " << line + 1 << ":\n  " << mine << "\nreference:\n  " << theirs << "\n(the whole save is in "
         << testing::TempDir() << "saved_career.txt)";
}

// Every record of the reference save, as older builds wrote it, reads as the library's
// document of its text reads: the flat reader of a save's records changes nothing read.
template <class T>
void readsAsTheDocument(const std::string& key, const std::string& text) {
  T document{};
  const std::optional<engine::json::Json> parsed = engine::json::parseObject(text, key);
  ASSERT_TRUE(parsed) << key;
  engine::readFields(*parsed, document);
  const std::optional<T> read = engine::fromJson<T>(text, key);
  ASSERT_TRUE(read) << key;
  EXPECT_EQ(engine::toJson(*read), engine::toJson(document)) << key;
}

TEST(SavedCareerText, EveryRecordOfTheReferenceReadsAsTheLibrarysDocumentReadsIt) {
  std::istringstream lines(readReference());
  int records = 0;
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string key = line.substr(0, tab), value = line.substr(tab + 1);
    if (!value.starts_with("text {")) continue;
    const std::string text = value.substr(5);
    ++records;
    if (key == "GamePersistentData")
      readsAsTheDocument<GamePersistentData>(key, text);
    else if (key.find("Comprado") != std::string::npos)
      readsAsTheDocument<EquipInfo>(key, text);
    else
      readsAsTheDocument<TeamsInfo>(key, text);
  }
  EXPECT_EQ(records, 1 + 16 * 16 + 6 + 12 + 6 + 16);
}

}  // namespace
