#pragma once
// The shop's equipment: boots, hair styles (entry i is style i + 1) and accessories, each
// catalogue in the order of the game manager's owned list of that kind, with one button per
// entry. A purchase copies the item into the owned list and saves; it is worn only once the
// locker equips it.
#include <vector>

#include "core/equip_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}
class PanelNoDinero;

class Equipamiento : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> botonBota, botonPelo, botonAccesorio;
  std::vector<EquipInfo> botas;
  std::vector<EquipInfo> pelos;
  std::vector<EquipInfo> accesorios;
  engine::AudioClipPtr effectBuy;
  engine::Ref<PanelNoDinero> noDinero;

  // Hair styles and accessories are named from the localisation table.
  void onCreate() override;

  void ComprarBota(int bota);
  void ComprarPelo(int pelo);
  void ComprarAccesorio(int accesorio);
  // The catalogues' owned flags from the game manager's owned lists, then the labels.
  void SaberQueEstaComprado();
  void ActualizarBoton();
};
