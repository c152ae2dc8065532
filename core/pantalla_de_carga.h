#pragma once
// The main menu's loading panel before a match or a training: the two clubs of the next
// match on its card (blank for a training, whose own card stands in its place) and a random
// tip, then the scene after a short wait.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

class PantallaDeCarga : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "PantallaDeCargar";
  static constexpr int kTips = 6;

  // Scene data.
  engine::Ref<engine::Text> tips, local, visitante;
  float tiempoEspera = 2;
  engine::Ref<engine::GameObject> cargar;
  engine::Ref<engine::GameObject> tarjetaPartido, tarjetaEntreno;  // optional

  void Show(int escena);

 private:
  engine::Routine LoadAfterWait(int escena);
};
