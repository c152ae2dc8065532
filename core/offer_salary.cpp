/*
 * Picks a salary range by division; only the first division looks at the club key.
 */
#include "core/offer_salary.h"

namespace {

constexpr int kClavesGrandes = 5;

}  // namespace

std::optional<RangoSueldo> RangoSueldoOferta(int divisio, int claveEspanola) {
  switch (divisio) {
    case 3: return RangoSueldo{20, 50};
    case 2: return RangoSueldo{50, 80};
    // Key 5 still gives 120 to 150; key 6 gives 80 to 120.
    case 1: return claveEspanola <= kClavesGrandes ? RangoSueldo{120, 150} : RangoSueldo{80, 120};
    default: return std::nullopt;
  }
}
