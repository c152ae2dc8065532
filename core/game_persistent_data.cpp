/*
 * Holds the setters and getters of the career record that limit their values. Counters go through
 * positive() and the two affinities through affinity() on the way in, so those fields need no
 * check when read. The three statistics work the other way: the setter only stops negatives, and
 * the getter caps what it returns.
 */
#include "core/game_persistent_data.h"

#include <algorithm>

#include "core/extensions/numeric_extensions.h"

using Extensions::System::Numeric::FloatExtensions;
using Extensions::System::Numeric::IntegerExtensions;

namespace {
constexpr int kStatisticCap = 100;
constexpr float kAffinityMax = 100;

int positive(int v) { return IntegerExtensions::ClampToPositive(v); }
// Keeps an affinity within 0 to 100: -3 becomes 0 and 104.5 becomes 100.
float affinity(float v) { return std::min(FloatExtensions::ClampToPositive(v), kAffinityMax); }
}  // namespace

void GamePersistentData::Jornada(int v) { jornada = positive(v); }
void GamePersistentData::JornadasSinEventos(int v) { jornadasSinEventos = positive(v); }
void GamePersistentData::XSueldo(float v) { multiplicadorSueldo = FloatExtensions::ClampToPositive(v); }
void GamePersistentData::DorsalDerecha(int v) { dorsalDerecha = positive(v); }
void GamePersistentData::DorsalIzquierda(int v) { dorsalIzquierda = positive(v); }
void GamePersistentData::Edad(int v) { edad = positive(v); }
void GamePersistentData::Team(int v) { team = positive(v); }
void GamePersistentData::Stamina(int v) { stamina = positive(v); }
void GamePersistentData::Coins(int v) { coins = positive(v); }
void GamePersistentData::GainedCoins(int v) { gainedCoins = positive(v); }
void GamePersistentData::Diamantes(int v) { diamonds = positive(v); }
void GamePersistentData::Entrenador(float v) { entrenador = affinity(v); }
void GamePersistentData::Aficion(float v) { aficion = affinity(v); }
// The field keeps its excess: with 130 stored this returns 100. Adding through the accessors
// therefore loses it, as Potencia(Potencia() + 5) would store 105, not 135. Precision and
// Resistencia behave alike.
int GamePersistentData::Potencia() const { return std::min(potencia, kStatisticCap); }
void GamePersistentData::Potencia(int v) { potencia = positive(v); }
int GamePersistentData::Precision() const { return std::min(precision, kStatisticCap); }
void GamePersistentData::Precision(int v) { precision = positive(v); }
int GamePersistentData::Resistencia() const { return std::min(resistencia, kStatisticCap); }
void GamePersistentData::Resistencia(int v) { resistencia = positive(v); }
void GamePersistentData::TotalPases(int v) { totalPases = positive(v); }
void GamePersistentData::TotalGoals(int v) { totalGoals = positive(v); }
void GamePersistentData::TotalAsistencias(int v) { totalAsist = positive(v); }
void GamePersistentData::TotalPartidos(int v) { totalMatch = positive(v); }
void GamePersistentData::TotalGanados(int v) { totalWin = positive(v); }
