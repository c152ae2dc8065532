#pragma once
// The equipment locker over the player panel: three tabs (boots, hair, accessories) listing
// what the player owns, one item of each kind worn at a time. Worn boots and accessories add
// their bonuses to the stored statistics, and boots give the figure their texture; a hair
// style replaces the figure's hair; the hair colour changes from a palette for one energy.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class PlayerFigure;
class PanelNoEnergia;

class PanelEquipamiento : public engine::Behaviour {
 public:
  // Each owned item adds a row this high to its list; the hair list starts one row high.
  static constexpr float kAlturaFila = 400;
  static constexpr const char* kNoDisponible = "NO DISPONIBLE";
  static constexpr const char* kPelazo = "pelazo";
  static constexpr engine::Color kEquipado{0, 1, 0, 1};

  engine::Ref<engine::Image> gota;  // the hair tab's drop, in the hair colour
  engine::Ref<engine::GameObject> panelBotas, panelPelos, panelAccesorios;
  engine::Ref<engine::GameObject> panelColores;
  std::vector<engine::Ref<engine::GameObject>> botonesBotas, botonesPelos, botonesAccesorios;
  std::vector<engine::Color> colores;
  engine::Ref<PanelNoEnergia> panelNoEnergia;
  engine::Ref<PlayerFigure> jugador;
  engine::AudioClipPtr effectEquipar;
  engine::Ref<engine::Text> noaccesoriosText;
  engine::Ref<engine::Button> noaccesoriosButton;

  // Opens the locker on its boots tab and fills all three lists.
  void BotonBotas();
  void BotonPelos();
  void BotonAccesorios();
  void EquiparBotas(int bota);
  void EquiparPelos(int pelo);
  void EquiparAccesorios(int accesorio);
  // Opens the palette for one energy (the no-energy pop-up without any).
  void CambiarColor();
  void ColorSelect(int color);
  // Closes the locker and refreshes the player panel's texts and bars.
  void Close();
  // Closes it for the shop, without the refresh.
  void CloseParaTienda();

 private:
  void openTab(const engine::Ref<engine::GameObject>& tab);
  void fillBotas();
  void fillPelos();
  void fillAccesorios();
  void equipWithBonuses(bool boots, int i);
  // The figure's hair replaced by a copy of style `style` in the record's colour; false
  // (and nothing changed) when the style has no model.
  bool rebuildHair(int style);
  void close();
};
