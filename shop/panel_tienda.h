#pragma once
// The shop screen. It slides in and shows three main buttons one above the other:
// equipment, drinks, luxury. A main button opens its section with a fixed sequence: the two
// other buttons fade out while the drinks or luxury button moves up to the top, then the
// section's tab strip and item area (or the drinks panel) slide in. The same button, or the
// hub's Back, folds the section back in the reverse order. Entered from the main menu, the
// top bar and the locker; the shop tutorial drives it too. It holds the live catalogues.
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}
class Equipamiento;
class Lujo;

class PanelTienda : public engine::Behaviour {
 public:
  // The hub's shop panel, or null away from the main menu.
  static PanelTienda* OfHub();

  // Where ResetPos puts the main buttons (local heights).
  static constexpr float kAlturaEquipamiento = 550, kAlturaBebidas = 183.125f, kAlturaLujo = -183.125f;

  engine::Ref<engine::GameObject> panelEquipamiento;
  engine::Ref<engine::GameObject> panelBotas, panelPelo, panelAccesorios;
  engine::Ref<engine::GameObject> panelBebidas;
  engine::Ref<engine::GameObject> panelLujo;
  engine::Ref<engine::GameObject> panelVehiculos, panelCasas, panelLujoExtremo;
  engine::Ref<engine::GameObject> botonEquipamiento, botonBebidas, botonLujo;
  engine::Ref<engine::GameObject> panelBotonesEquipo, panelBotonesLujo;
  engine::Ref<engine::GameObject> panelConObjectosEquipamiento, panelConObjectosLujo;
  engine::AnimationCurve desplazarBotonBebidas, desplazarBotonLujo;  // the moving button's height
  engine::AnimationCurve desvanecimiento;                            // the fading buttons' opacity
  engine::AnimationCurve desplazaarBotonesSecundarios;               // a tab strip's height
  engine::AnimationCurve desplazarTienda;                            // an item area's (or the drinks panel's) height
  float speedDesvanecimiento = 1;                                    // the fades, and every step of a fold-back
  float speedMovimientoBoton = 1;                                    // a tab strip's slide-in
  float speedMovimientoTienda = 1;                                   // an item area's slide-in
  // Set while a section opens or is open; cleared when a fold-back starts and on every entry.
  bool prueba = false;
  engine::Ref<Equipamiento> equipo;
  engine::Ref<Lujo> lujo;
  engine::AnimationCurve show;  // the whole shop's x over the slide-in
  float showSpeed = 1;
  engine::AudioClipPtr musicTienda;

  // The hub's menu 4 (after ResetPos) and the shop tutorial.
  void ShowDesdeMainMenu();
  // The main buttons opaque white at their rest heights.
  void ResetPos();
  // The top bar's shop button; nothing while the shop shows.
  void ShowDedeTopBar();
  // The locker's shop button: the shop opens on its equipment section.
  void ShowDesdeAccesorios();
  // Folds back the first section shown (equipment, drinks, luxury).
  void AnimarAtrasTienda();
  // The motion undone at once, before the hub switches the shop off.
  void DeshacerMovimientoTienda();

  void BotonEquipamiento();
  void BotonBebidas();
  void BotonLujo();
  void BotonBotas();
  void BotonPelo();
  void BotonAccesorios();
  void BotonVehiculos();
  void BotonCasas();
  void BotonLujoExtremo();
  // Replays the slide-in.
  void AnimationShow();

 private:
  enum class Kind { Equipamiento, Bebidas, Lujo };
  struct Section;
  Section section(Kind kind) const;

  void open(Kind kind);
  void foldBack(Kind kind, float speed);
  void showTab(const engine::Ref<engine::GameObject>& tab,
               std::initializer_list<const engine::Ref<engine::GameObject>*> others);
  // The shop on, its sections off and its equipment refreshed, for every entry.
  void enter(float crossFade);

  engine::Routine AnimacionPanel();
  engine::Routine AnimacionSeccion(Kind kind);
  engine::Routine Despliegue(engine::Ref<engine::GameObject> moved, const engine::AnimationCurve* curve, float speed);
  engine::Routine Repliegue(engine::Ref<engine::GameObject> moved, const engine::AnimationCurve* curve, float speed,
                            Kind kind, bool thenFadeBack);
  engine::Routine DesAnimacionSeccion(Kind kind, float speed);
};
