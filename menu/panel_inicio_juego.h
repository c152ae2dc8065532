#pragma once
// The new-career set-up: draws five third-division offers (one per country), asks for the
// name and the shirt number, hands over to character creation and, when a club is chosen,
// fills the 15 league tables from the club table, signs the player and marks the career
// started, then lets the hub refresh and save and opens the first-run tutorial.
#include <array>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

class CreacionPersonaje;
class MainMenuManager;
class TutorialInicio;

class PanelInicioJuego : public engine::Behaviour {
 public:
  // The members of one offer slot on screen (the scene's equipoN, equipoNSueldo,
  // equipoNDivision and teamN).
  struct Oferta {
    engine::Ref<engine::Text> equipo;
    engine::Ref<engine::Text> sueldo;
    engine::Ref<engine::Text> division;
    engine::Ref<engine::Image> team;
  };

  engine::Ref<engine::GameObject> panelNombre;
  engine::Ref<engine::GameObject> inputNombre;
  engine::Ref<engine::GameObject> inputDorsal;
  int veces = 0;  // 0 name, 1 shirt number
  engine::Ref<engine::Text> mensajeDeInput;
  engine::Ref<engine::InputField> nombre;
  engine::Ref<engine::InputField> dorsal;
  engine::Ref<engine::Text> bienvenida;
  // Screen slots 1 to 5: Germany, France, England, Italy, Spain.
  std::array<Oferta, 5> ofertas;
  // The drawn club keys of Spain, Germany, France, Italy and England.
  int opcion1 = 0, opcion2 = 0, opcion3 = 0, opcion4 = 0, opcion5 = 0;
  engine::Ref<CreacionPersonaje> creacionPersonaje;
  engine::Ref<TutorialInicio> tutoInicio;
  engine::Ref<engine::GameObject> panelBotones;
  engine::Ref<engine::GameObject> panelTextoFichajes;
  engine::Ref<MainMenuManager> mainmenu;

  static constexpr int kSalarioInicial = 20;

  // The name, then the shirt number; true when the number was refused and is asked again.
  bool ButtonOk();
  void EquiposInteresados();
  void GuardarDataEquipos();
  void BotonEquipo1();  // Spain
  void BotonEquipo2();  // Germany
  void BotonEquipo3();  // France
  void BotonEquipo4();  // Italy
  void BotonEquipo5();  // England

  void onFirstFrame() override;

 private:
  void fillOffer(Oferta& slot, int key);
  void choose(int key, int firstKey, const char* pais);
};
