/*
 * Looks up who plays whom in a constant table of 15 matchdays and derives the other 15 by swapping
 * sides. Match writes its answer into local and visitante, so a caller must read them before
 * asking for the next match.
 */
#include "core/partidos.h"

namespace {

struct Pairing {
  int home;
  int away;
};

// Matchdays 1 to 15; every pair of slots meets once, each matchday pairs all 16 slots.
constexpr Pairing kFirstHalf[15][Partidos::kMatchesPerMatchday] = {
    {{11, 12}, {13, 4}, {16, 15}, {3, 10}, {6, 2}, {7, 1}, {8, 5}, {9, 14}},
    {{1, 8}, {10, 16}, {12, 7}, {14, 11}, {15, 6}, {2, 9}, {4, 3}, {5, 13}},
    {{13, 1}, {16, 4}, {2, 14}, {3, 5}, {6, 10}, {7, 11}, {8, 12}, {9, 15}},
    {{1, 3}, {10, 9}, {11, 8}, {12, 13}, {14, 7}, {15, 2}, {4, 6}, {5, 16}},
    {{13, 11}, {15, 14}, {16, 1}, {2, 10}, {3, 12}, {6, 5}, {8, 7}, {9, 4}},
    {{1, 6}, {10, 15}, {11, 3}, {12, 16}, {14, 8}, {4, 2}, {5, 9}, {7, 13}},
    {{10, 14}, {13, 8}, {15, 4}, {16, 11}, {2, 5}, {3, 7}, {6, 12}, {9, 1}},
    {{1, 2}, {11, 6}, {12, 9}, {14, 13}, {4, 10}, {5, 15}, {7, 16}, {8, 3}},
    {{10, 5}, {15, 1}, {16, 8}, {2, 12}, {3, 13}, {4, 14}, {6, 7}, {9, 11}},
    {{1, 10}, {11, 2}, {12, 15}, {13, 16}, {14, 3}, {5, 4}, {7, 9}, {8, 6}},
    {{10, 12}, {15, 11}, {16, 3}, {2, 7}, {4, 1}, {5, 14}, {6, 13}, {9, 8}},
    {{1, 5}, {11, 10}, {12, 4}, {13, 9}, {14, 16}, {3, 6}, {7, 15}, {8, 2}},
    {{1, 14}, {10, 7}, {15, 8}, {2, 13}, {4, 11}, {5, 12}, {6, 16}, {9, 3}},
    {{11, 5}, {12, 1}, {13, 15}, {14, 6}, {16, 9}, {3, 2}, {7, 4}, {8, 10}},
    {{1, 11}, {10, 13}, {14, 12}, {15, 3}, {2, 16}, {4, 8}, {5, 7}, {9, 6}},
};

}  // namespace

void Partidos::Match(int jornada, int match) {
  // Keeps both table indexes below in bounds; after a refused call the previous match is still in
  // the fields.
  if (jornada < 1 || jornada > kMatchdays || match < 1 || match > kMatchesPerMatchday) return;
  const bool secondHalf = jornada > 15;
  // Matchday 18, match 1: 18 - 15 - 1 is row 2, whose first pairing is {13, 1}, so slot 1 is at
  // home to slot 13. On matchday 3 slot 13 is at home.
  const Pairing& p = kFirstHalf[(secondHalf ? jornada - 15 : jornada) - 1][match - 1];
  local = secondHalf ? p.away : p.home;
  visitante = secondHalf ? p.home : p.away;
}
