#pragma once
// The salary range of a club's offer by the division it plays in: the transfer offers and the
// end of season's offers pay by the same rule.
#include <optional>

struct RangoSueldo {
  int minimo, maximo;  // both included
};

// `claveEspanola` is the Spanish offer's club key: a first-division offer pays more when that
// club is one of the first five of the club table. No range for a division other than 1 to 3.
std::optional<RangoSueldo> RangoSueldoOferta(int divisio, int claveEspanola);
