#pragma once
// The transfer offers of a season: five clubs, one per country, each with its name, division,
// salary per match and home-kit icon. Signing one moves the player there in mid-season:
// within his own league only his club slot changes; into another league that league becomes
// his, its past matchdays first played out with random scores, so that it stands at the
// career's matchday. The salary becomes the offer's, both affinities start again at 30, and
// no further transfer is possible until the next season. Back returns to the hub.
#include <array>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MainMenuManager;
class PanelPopUp;

class PanelFichajes : public engine::Behaviour {
 public:
  // Offer n is card n + 1: Germany, France, England, Italy, Spain.
  enum Pais { Alemania, Francia, Inglaterra, Italia, Espana, kPaises };
  struct Oferta {
    int divisio = 0;         // division (1 to 3) of the offering club
    std::string nombre;      // its name
    std::string equipacion;  // its home kit's name
    int tempI = 0;           // its slot (1 to 16) in its league
    int cobra = 0;           // the salary per match it pays
    engine::Ref<engine::Text> nombreText, divisionText, sueldoText;
    engine::Ref<engine::Image> icono;  // its home kit's icon
  };
  std::array<Oferta, kPaises> ofertas;
  engine::Ref<PanelPopUp> popup;
  engine::Ref<MainMenuManager> main;

  // The club table's country name of each offer, in card order.
  static const char* LeagueName(Pais pais);

  // Fills the five offers anew and opens them.
  void Show();
  // The five salaries for offers from division `divisio`.
  void DineroCobrara(int divisio);
  void Boton1() { Firmar(Alemania); }
  void Boton2() { Firmar(Francia); }
  void Boton3() { Firmar(Inglaterra); }
  void Boton4() { Firmar(Italia); }
  void Boton5() { Firmar(Espana); }
  // Plays out the player's new league up to the matchday before the career's.
  void SimularLiga();
  void Atras();

  bool Abierto() const { return abierto_; }

 private:
  void Firmar(Pais pais);
  void fillOffer(Pais pais, int key);

  // From Show until an offer is signed or the panel is left: one signing per opening.
  bool abierto_ = false;
};
