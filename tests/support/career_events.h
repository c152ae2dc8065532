#pragma once
// The random career events as a scripted career meets them on the road into a match: the kind
// the open event panel asks about, an answer given with the panel's own buttons as a person
// gives it, a tally of the answers by kind, and a steer of the seeded draws that makes the next
// press of the fixtures' Play bring an event of a chosen kind (when one may come then), so that
// a career meets every kind.
#include <array>
#include <string>
#include <vector>

#include "core/game_persistent_data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "season/eventos_juego.h"

namespace test {

constexpr int kEventKinds = EventosJuego::kEntreno;

inline const char* eventKindName(int kind) {
  static constexpr const char* kNames[] = {"none",         "briefcase", "sponsorship",
                                           "social event", "interview", "extra training"};
  return kind >= 1 && kind <= kEventKinds ? kNames[kind] : kNames[0];
}

// The kind of the event whose question the panel shows; 0 when no question is up.
inline int eventKindAsked() {
  engine::GameObject* object = engine::GameObject::find("EventosJuego");
  EventosJuego* panel = object ? object->getComponent<EventosJuego>() : nullptr;
  if (!panel || !panel->panelEvento || !panel->panelEvento->activeInHierarchy()) return 0;
  return panel->eventAleatorio;
}

// Makes the next press of the fixtures' Play draw an event of `kind`: the draw that lets it come
// (none with the events bonus) and the kind's draw are scripted. False, and nothing scripted,
// when no event can come on that press: too few matchdays since the last, or no fans to draw one.
inline bool steerTheNextEvent(engine::World& world, const GamePersistentData& record, int kind) {
  std::vector<double> draws;
  if (record.PlusEventos()) {
    if (record.JornadasSinEventos() < 2) return false;
  } else {
    if (record.JornadasSinEventos() < 3 || record.Aficion() < 1) return false;
    draws.push_back(1);
  }
  draws.push_back(kind);
  world.random().script(std::move(draws));
  return true;
}

// The answers a career gave, by kind.
struct EventAnswers {
  std::array<int, kEventKinds + 1> accepted{}, refused{};

  int answered(int kind) const { return accepted[kind] + refused[kind]; }
  int total() const {
    int n = 0;
    for (int kind = 1; kind <= kEventKinds; ++kind) n += answered(kind);
    return n;
  }
  // The first kind in `order` not answered yet; 0 when every kind has been.
  int nextUnanswered(const std::array<int, kEventKinds>& order) const {
    for (int kind : order)
      if (!answered(kind)) return kind;
    return 0;
  }
  // "briefcase accepted 1, refused 0; ..." for messages.
  std::string summary() const {
    std::string text;
    for (int kind = 1; kind <= kEventKinds; ++kind)
      text += std::string(kind > 1 ? "; " : "") + eventKindName(kind) + " accepted " + std::to_string(accepted[kind]) +
              ", refused " + std::to_string(refused[kind]);
    return text;
  }
};

// Answers the open event with its first button (`accept`) or its second, then the outcome
// page's Continue when one shows. When accepting wants more energy than is left, the person
// closes the no-energy notice and refuses instead. `Session` taps and tells what is shown by
// paths under the menu's canvas. Returns whether the event ended accepted; the kind is in `kind`.
template <class Session>
bool answerTheEvent(Session& s, bool accept, int& kind) {
  kind = eventKindAsked();
  const std::string buttons = "EventosJuego/Panel/PanelEvento/PanelBotones/";
  if (accept) {
    s.tap(buttons + "BotonAceptar");
    if (s.shown("PanelNoEnergia")) {
      s.tap("PanelNoEnergia/Caja/BotonCerrar");
      accept = false;
    }
  }
  if (!accept) s.tap(buttons + "BotonNegarse");
  if (s.shown("EventosJuego/Panel/PanelPostEvento")) s.tap("EventosJuego/Panel/PanelPostEvento/BotonContinuar");
  return accept;
}

}  // namespace test
