/*
 * Integer setters that store negative values as 0, so -3 points become 0. The fields are public,
 * and writing them directly skips the clamp.
 */
#include "core/teams_info.h"

#include "core/extensions/numeric_extensions.h"

using Extensions::System::Numeric::IntegerExtensions;

void TeamsInfo::Key(int value) { key = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::TeamValue(int value) { teamValue = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::Division(int value) { division = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::League(int value) { league = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::Puntos(int value) { puntos = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::Clasificacion(int value) { clasificacion = IntegerExtensions::ClampToPositive(value); }
// Each count is clamped alone, not against the others: 5 played, 4 won and 2 drawn makes
// PartidosPerdidos -1.
void TeamsInfo::PartidosTotales(int value) { totalPartidos = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::PartidosGanados(int value) { partidosGanados = IntegerExtensions::ClampToPositive(value); }
void TeamsInfo::PartidosEmpatados(int value) { partidosEmpatados = IntegerExtensions::ClampToPositive(value); }
