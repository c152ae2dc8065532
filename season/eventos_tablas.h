#pragma once
// The random career events' tables: what each kind offers at the player's level (his club's
// division, and in the first division whether it is one of the table's first five slots),
// and how an interview ends.
class TeamsInfo;

enum class Nivel { D3, D2, D1, D1Top };

// The level of the player's club, the row at his slot.
Nivel NivelDelClub(const TeamsInfo& club, int slot);

// Amounts are drawn from `desde` to `hasta`, both included.
struct Rango {
  int desde;
  int hasta;
};

struct EventoMaletin {
  Rango premio;
  const char* key;
};
EventoMaletin MaletinDe(Nivel nivel);

struct EventoPatrocinio {
  const char* key;
  int coste;
};
Rango PremioPatrocinio(Nivel nivel);
// Variants 1 to 3.
EventoPatrocinio PatrocinioDe(Nivel nivel, int opcion);

// A social event's variant may set one of the four coach flags (0: none).
struct EventoSocial {
  const char* key;
  int flag;
};
EventoSocial SocialDe(Nivel nivel, int opcion);

// An interview's question and its two answers; no answer keys: Yes and No.
struct EventoEntrevista {
  const char* pregunta;
  const char* respuesta1 = nullptr;
  const char* respuesta2 = nullptr;
};
// Variants 1 and 2.
EventoEntrevista EntrevistaDe(Nivel nivel, int opcion);

enum class Cambio { FansMas, FansMenos, CoachMas, CoachMenos };
struct DesenlaceEntrevista {
  const char* mensaje;
  Cambio cambio;
  bool banquillo = false;
};
// `moneda` is the coin toss, 1 or 2.
DesenlaceEntrevista DesenlaceDe(Nivel nivel, int opcion, bool acepta, int moneda);
