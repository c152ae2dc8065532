#pragma once
// Character creation of a new career: a footballer on a turntable whose hair style, skin
// and hair colour cycle with plus and minus buttons and which a finger's drag turns, with
// the chosen shirt number on its back. Continue writes the look into the save record, marks
// the chosen hair style owned and opens the five opening offers.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PanelTienda;

class CreacionPersonaje : public engine::Behaviour {
 public:
  std::string cuerpo = "jugador";      // body template
  std::vector<std::string> texturas;   // skin names, under "Pieles/"
  std::vector<std::string> pelos;      // hair templates, in the shop's hair order
  std::vector<engine::Color> colores;  // hair colours
  engine::Ref<engine::GameObject> posCuerpo;
  engine::Ref<engine::Image> gotaDerecha, gotaIzquierda;
  engine::Ref<engine::GameObject> posPelo;
  engine::Ref<engine::Text> bienvenido;
  int itexture = 0, ipelo = 0, icolor = 0;
  engine::Ref<engine::GameObject> pelo;
  engine::Ref<engine::GameObject> cuerpoObj;
  engine::Ref<PanelTienda> peloadquirido;
  std::vector<engine::Ref<engine::GameObject>> pelazos;
  engine::Ref<engine::GameObject> panelTexto, panelBotones;
  engine::Ref<engine::GameObject> personaje;
  float factorRotacion = 3;  // degrees per frame of drag
  engine::Vector2 posini;

  static constexpr const char* kBotasIniciales = "negras";

  void Show();
  // `parte`: 1 hair style, 2 skin, 3 hair colour; anything else does nothing.
  void BotonMas(int parte);
  void BotonMenos(int parte);
  void Continuar();
  void SaberDorsal();

  void onFrame() override;

 private:
  void step(int parte, int by);
  void tint(engine::GameObject& hair, int index);
};
