#pragma once
// The options panel: two-position sliders for sound, music and visual effects, applied
// every frame while the panel is shown, and a career reset behind a yes/no confirmation.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

class Opciones : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> sliderSound, sliderMusic, sliderVfx;
  engine::Ref<engine::GameObject> panelConfirmacion;

  void Show();
  void Close();
  void ResetPartida();
  // "Si" resets the career, "No" hides the confirmation; anything else does nothing.
  void Respuesta(const std::string& respuesta);

  // A panel that is shown when its scene starts is set up as if opened.
  void onFirstFrame() override;
  void onFrame() override;

 private:
  // Finds the sliders under the child "Panel" and sets them from the current settings.
  void showSettings();
};
