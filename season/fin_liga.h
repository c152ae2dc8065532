#pragma once
// The end of the season, once its 30 matchdays are played: screen 1, the player's final
// place with a message (and a cup for a first place); screen 2, the two clubs that go up and
// the two that go down between the three divisions of his country (his own league by its
// final table, the other two drawn); screen 3, staying with his club in its division for next
// season or signing for one of five clubs, one per country. The choice starts the next season.
#include <array>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "season/fin_temporada_guardada.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PanelPopUp;
class TeamsInfo;

class FinLiga : public engine::Behaviour {
 public:
  // An offer card: the card, its name, salary line, division line and kit icon.
  struct Oferta {
    engine::Ref<engine::GameObject> tarjeta;
    engine::Ref<engine::Text> nombre;
    engine::Ref<engine::Text> sueldo;
    engine::Ref<engine::Text> division;
    engine::Ref<engine::Image> icono;
  };

  engine::Ref<engine::Text> mensaje;
  engine::Ref<engine::GameObject> pantallaFinLiga;
  engine::Ref<engine::GameObject> pantallaDeAscensos;
  engine::Ref<engine::GameObject> pantallaFichajes;
  engine::Ref<engine::GameObject> imagenCopa;
  // Flags in the order Germany, France, England, Italy, Spain.
  std::array<engine::TexturePtr, 5> paises;
  engine::Ref<PanelPopUp> popup;
  engine::Ref<engine::Text> campeon, subcampeon, baja1a21, baja1a22, sube2a11, sube2a12, baja2a31, baja2a32, sube3a21,
      sube3a22;
  int primero = 0, segundo = 0, penultimo = 0, ultimo = 0;
  int divisio = 0;
  int divisioAle = 0, divisioFra = 0, divisioIng = 0, divisioIta = 0, divisioEsp = 0;
  std::string nombreAle, nombreFra, nombreIng, nombreIta, nombreEsp;
  int cobraAle = 0, cobraFra = 0, cobraIng = 0, cobraIta = 0, cobraEsp = 0;
  std::string equipacionAle, equipacionIng, equipacionFra, equipacionIta, equipacionEsp;
  engine::Ref<engine::Text> continuar, sueldoContinuar, divisionContinuar;
  engine::Ref<engine::Image> iconoContinuar, paisContinuar;
  // Cards 1 Germany, 2 France, 3 England, 4 Italy, 5 Spain.
  std::array<Oferta, 5> ofertas;
  // Set by the newspaper when it opens the season's end without the last match's salary
  // count-up: the top bar counts it up when the choice brings it back.
  bool sueldoPorCobrar = false;

  void Show();
  void BotonContinueAPantallaDeAscensosYDespcensos();
  void CalcularResultadosOtrasLigas(int division, const std::string& pais);
  void OfertasFinTemporada();
  void DineroCobrara(int division);
  void BotonContinuar();
  void BotonFichaje1();
  void BotonFichaje2();
  void BotonFichaje3();
  void BotonFichaje4();
  void BotonFichaje5();

 private:
  TeamsInfo* club() const;
  void ownLeagueMoves(int d);
  void rememberMoves();
  void recallMoves();
  void drawOffers();
  void recallOffers();
  void showCards();
  void sign(int card);
  // After either choice: the panel closes, the menu and the top bar come back.
  void closeIntoTheNextSeason();
  void save();

  FinTemporadaGuardada guardada_;
};
