#pragma once
// The main-menu hub on "PanelPrincipal": builds the menu each time the scene is entered (a
// new career, a started one, or the return from a match with its after-match chain), shows
// the player card with the 3D photo, opens the five menus, takes the user back, fades the
// card and the menu buttons out and in, and holds the references through which the panels
// reach one another.
#include <string>
#include <vector>

#include "career/hub_receivers.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class EventosJuego;
class FinLiga;
class PanelClasificacion;
class PanelEntrenar;
class PanelEquipo;
class PanelInicioJuego;
class PanelJugador;
class PanelPartidos;
class PanelPopUp;
class PanelPostPartido;
class PanelTienda;
class ShineAnim;
class TopBar;
class TutorialTienda;
class TeamsInfo;

class MainMenuManager : public engine::Behaviour, public CareerHub {
 public:
  // The hub of the open main menu, or nothing elsewhere.
  static MainMenuManager* Find();

  engine::Ref<PanelClasificacion> menuLiga;
  engine::Ref<PanelEntrenar> menuEntrenar;
  engine::Ref<PanelEquipo> menuEquipo;
  engine::Ref<PanelJugador> menuJugador;
  engine::Ref<PanelTienda> menuTienda;
  engine::Ref<PanelPartidos> menuPartidos;
  engine::Ref<PanelPostPartido> menuPostPratido;
  engine::Ref<PanelInicioJuego> panelInicio;
  engine::Ref<FinLiga> panelfin;
  engine::Ref<EventosJuego> panelEventos;
  engine::Ref<TutorialTienda> tutoTienda;
  engine::Ref<TopBar> topBar;
  engine::Ref<engine::GameObject> botonPlay;
  engine::GameObject* PlayButton() const override { return botonPlay.get(); }
  engine::Ref<engine::GameObject> boton1, boton2, boton3, boton4, boton5;
  engine::Ref<engine::Image> equipacion1, equipacion2;
  // Card transparency over a normalised time: 1 at time 0 falling to 0 at time 1.
  engine::AnimationCurve butonsAlpha;
  float animationSpeed = 1;
  engine::Ref<engine::GameObject> panelBloqueBotones;
  engine::Ref<engine::GameObject> posJugadorFoto;
  engine::Ref<engine::Text> nombre, infoJugador, edad;
  std::vector<engine::Ref<ShineAnim>> shinesMainMenu;
  engine::Ref<PanelPopUp> panelPopUp;
  engine::AudioClipPtr musicaMain;
  engine::AudioClipPtr musicaPrePartido;
  std::string cuerpoModelo = "jugador";

  void Show(int menu) override;
  void Atras() override;
  void AtrasCuandoPlay() override;
  void OcultarBotones(float animSpeed) override;
  void MostrarBotones() override;
  void EsconderBotones();
  engine::Routine HideBotons(float animSpeed);
  engine::Routine UnHideBotons();
  void UpdateValues() override;
  void UpdateOnlyFoto() override;
  void DespuesDeMaletinFail() override;
  engine::GameObject* PanelObject(HubPanel panel) const override;
  void HideMenuJugador() override;
  void ShowTutorialTienda() override;
  engine::AudioClipPtr MusicaPrePartido() const override { return musicaPrePartido; }

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onQuit() override;

 private:
  void buildPhoto(bool creation);
  void card();
  // The fixtures of the current matchday and the standings' next-match line; nothing once
  // the season is played out.
  void prepareFixtures();
  void afterMatch();
  // The card's graphics at transparency `alpha`; the name panel's group at `nameAlpha`.
  void writeCard(float alpha, float nameAlpha);
  void startFade(engine::Routine fade);
  // The player's club row, or nothing when the record's slot is outside the league.
  const TeamsInfo* clubRow() const;
  void showGroups(bool on);

  engine::RoutineHandle fade_;
  // Set when the results of a match with a caught bribe were entered as the menu was built.
  bool resultadosDeMaletinEntrados_ = false;
};
