#pragma once
// The team panel (menu 3): the player's standing in his club as three bars with numbers
// (leadership, coach affinity, fan affinity) and a message from the coach chosen by the
// leadership; two affinity actions, each once between two matches for one energy (+5, or +10
// with the matching luxury bonus); and the transfer request, which costs 25 of each affinity,
// opens the transfer offers and stays closed once a transfer has been made this season.
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PanelAffinity;
class PanelFichajes;
class PanelNoEnergia;
class PanelPopUp;

class PanelEquipo : public engine::Behaviour {
 public:
  // Each bar is scaled along x; its arrow takes the world position of its spot.
  engine::Ref<engine::RectTransform> barraLiderazgo, flechaLiderazgo, posFlechaLiderazgo;
  engine::Ref<engine::Text> lider;
  engine::Ref<engine::RectTransform> barraEntrenador, flechaEntrenador, posFlechaEntrenador;
  engine::Ref<engine::Text> entrena;
  engine::Ref<engine::RectTransform> barraAficion, flechaAficion, posFlechaAficion;
  engine::Ref<engine::Text> aficio;
  engine::Ref<PanelFichajes> panelfichajes;
  engine::Ref<PanelNoEnergia> panelNoEnergia;
  engine::Ref<engine::GameObject> panelTraspaso;  // the request's confirmation
  engine::Ref<PanelAffinity> panelAffinity;
  engine::Ref<PanelPopUp> panelPopUp;
  engine::Ref<engine::Text> mensajeEntrenador;
  engine::Ref<engine::Image> botonTraspaso;
  engine::Color botonTrasTrans;  // the request button once a transfer has been made
  engine::AnimationCurve show;   // slide-in offset along x over time
  float showSpeed = 1;
  engine::AnimationCurve barrasAnimation;  // bar growth over t in [0, 1]
  float animationSpeed = 1;
  float t = 0;

  static constexpr int kCosteEnergia = 1;
  static constexpr float kGanancia = 5, kGananciaConPlus = 10;
  static constexpr float kCosteTraspaso = 25;

  void Show();
  void AnimationShow();
  // The bars, arrows and numbers at the current values at once.
  void UpdateBarras();
  // 1 coach, 2 fans.
  void EventosLiderazgo(int tipo);
  void BotonTraspaso();
  // The confirmation's yes (true) and no (false).
  void PedirTraspasoSi(bool alfinal);

  engine::Routine AnimacionPanel();
  engine::Routine BarsAnimation();

  // A value as the panel shows it: the nearest whole number, halves up.
  static std::string Numero(float value);
  // The coach message's key for a leadership.
  static const char* MensajeEntrenador(float liderazgo);

 private:
  struct Barra {
    engine::RectTransform* barra;
    engine::RectTransform* flecha;
    engine::RectTransform* posFlecha;
    engine::Text* numero;
  };
  Barra barra(int index) const;  // 0 leadership, 1 coach, 2 fans
  static float valor(int index);
  void setBar(int index, float scale, float shown);
  void finishSlide();

  engine::RoutineHandle slide_;
  std::optional<engine::Color> colorBotonTraspaso_;  // the request button's colour in the scene
};
