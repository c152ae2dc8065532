#pragma once
// The random career events on the way to some matches: a briefcase bribe, a sponsorship, a
// social event, a press interview or an extra training, drawn at random, with amounts and
// texts by the player's level. Accepting or refusing changes coins, energy, the affinities,
// the bench or a statistic and shows a result page; then the pre-match screen follows. An
// accepted briefcase is settled at the end of the next match: a caught bribe brings the
// penalty notice (PostEventMaletin) when the main menu is built again.
#include <string>

#include "engine/math/vector2.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "season/eventos_tablas.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class PanelNoEnergia;
class PanelPrePartido;

class EventosJuego : public engine::Behaviour {
 public:
  // The event kinds, as `eventAleatorio` holds them.
  enum Tipo { kMaletin = 1, kPatrocinio, kSocial, kEntrevista, kEntreno };

  engine::TexturePtr imgMaletin, imgPatrocinio, imgEventSociales, imgEntrevistas, imgEntrenos;
  engine::Ref<engine::GameObject> panelEvento;
  engine::Ref<engine::Image> imgBlanca;
  engine::Ref<engine::Image> iconoEvento;
  engine::Ref<engine::GameObject> iconoEnergia;
  engine::Ref<engine::Text> energia;
  engine::Ref<engine::GameObject> billete;
  engine::Ref<engine::RectTransform> panelBotones;
  engine::Ref<engine::Text> descripcion;
  engine::Ref<engine::Text> respuesta1;
  engine::Ref<engine::Text> respuesta2;
  engine::Ref<engine::GameObject> panelPostEvento;
  engine::Ref<engine::Text> textPostEvento;
  engine::Ref<engine::Text> resultadoPostEvento;
  int eventAleatorio = 0;
  int opciones = 0;
  int premio = 0;
  int coste = 0;
  // Coach flags of the social variants "Eventos.Sociales.2", ".3", ".4" and ".6".
  bool entrenador = false, entrenador2 = false, entrenador3 = false, entrenador4 = false;
  engine::Ref<PanelPrePartido> previo;
  engine::Ref<PanelNoEnergia> panelNoEnergia;
  // Scene data: the answers' holder size and the labels' size when an interview relabels them.
  engine::Vector2 tamanoRespuestasLargas{0, 0};
  int fuenteRespuestasLargas = 40;

  void Show();
  void EscogerEvento();
  // Bound to the first answer button.
  void BotonAceptar();
  // Bound to the second answer button.
  void BotonNegarse();
  // Bound to the result page's Continue.
  void Continuar();
  void PostEventMaletin();

 private:
  Nivel nivel() const;
  void drawBriefcase(Nivel n);
  void drawSponsorship(Nivel n);
  void drawSocial(Nivel n);
  void drawInterview(Nivel n);
  void drawTraining();
  // The amount with the events bonus, when the player has it.
  int withBonus(int amount) const;
  // The energy an answer costs: spent, or the no-energy pop-up and false.
  bool pay(int cost);
  void toResultPage();
  void acceptSocial();
  void refuseSocial();
  void interview(bool acepta);
  void acceptTraining();
  void toPreMatch();

  // An answer that went through: the buttons take no second one in this draw.
  bool answered_ = false;
};
