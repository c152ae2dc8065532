#pragma once
// The luxury items, in the order of the game manager's owned luxury list. Each grants a
// lasting career bonus chosen by its place in the list: better affinity actions, a salary
// bonus, better training or events, or a shorter energy recharge.
#include <vector>

#include "core/equip_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}
class PanelNoDinero;
class TopBar;

class Lujo : public engine::Behaviour {
 public:
  // The items with a bonus of their own; every other one shortens the recharge.
  static constexpr int kAficion = 4, kEntrenador = 5, kSueldo25 = 9, kSueldo50 = 10, kEntrenos = 12, kEventos = 14;
  // Items up to this one show their catalogue name; later ones a localised name.
  static constexpr int kUltimoConNombre = 5;

  std::vector<engine::Ref<engine::GameObject>> botonesLujo;
  std::vector<EquipInfo> lujos;
  engine::Ref<TopBar> contador;
  engine::Ref<PanelNoDinero> noDinero;
  engine::AudioClipPtr effectBuy;

  void ComprarLujo(int lujo);
  void SaberQueEstaComprado();
  void ActualizarBoton();
};
