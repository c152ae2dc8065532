#pragma once
// What the season's and the shop's screens ask of the main-menu hub above them. The hub (menu)
// implements it; callers find the hub on "PanelPrincipal" and reach the panels it holds as
// scene objects, by what they are (the top bar's count-ups: core/reward_receivers.h).
#include "core/menu_receivers.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/game_object.h"

// The panels the hub holds, for the screens that open, close or look at one another.
enum class HubPanel {
  kJugador,
  kEntrenar,
  kEquipo,
  kTienda,
  kLiga,
  kFinLiga,
  kEventos,
  kTopBar,
  kBloqueBotones,
  kTaquilla
};

// The main-menu hub, on "PanelPrincipal".
class CareerHub : public MenuPlayButtonOwner {
 public:
  // The hub of the open main menu, or nothing elsewhere.
  static CareerHub* Find() {
    engine::GameObject* hub = engine::GameObject::find(kObjectName);
    return hub ? hub->getComponent<CareerHub>() : nullptr;
  }
  // The object of one of the hub's panels, or null.
  virtual engine::GameObject* PanelObject(HubPanel panel) const = 0;
  // That panel's component of type T, or null.
  template <class T>
  T* Panel(HubPanel panel) const {
    engine::GameObject* object = PanelObject(panel);
    return object ? object->getComponent<T>() : nullptr;
  }

  // Menus 1 player, 2 training, 3 team, 4 shop, 5 standings.
  virtual void Show(int menu) = 0;
  virtual void Atras() = 0;
  virtual void AtrasCuandoPlay() = 0;
  virtual void OcultarBotones(float animSpeed) = 0;
  virtual void MostrarBotones() = 0;
  virtual void UpdateValues() = 0;
  virtual void UpdateOnlyFoto() = 0;
  virtual void DespuesDeMaletinFail() = 0;
  virtual void HideMenuJugador() = 0;
  virtual void ShowTutorialTienda() = 0;
  virtual engine::AudioClipPtr MusicaPrePartido() const = 0;
};
