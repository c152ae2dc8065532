/*
 * Builds the results panel in a hidden state and hands its parts to the component that runs it.
 * The component sits on the modal's backdrop, while the texts, stars and button hang from the card
 * inside it. Texts start empty and stars at zero scale, so the panel has nothing to show until
 * they are filled in. Continue leads back to the manager.
 */
#include "scenes/training/training_results_builder.h"

#include <string>

#include "assets/textures/training_icons.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/entrenos_manager.h"
#include "match/panel_fin_entrenamiento.h"
#include "scenes/training/training_scene_data.h"
#include "scenes/ui_builder.h"

namespace scenes {

PanelFinEntrenamiento& buildTrainingResults(engine::Transform& canvas, EntrenosManager& manager,
                                            const TrainingSceneData& d) {
  ui::Modal modal = ui::modal("PanelFin", canvas, "Caja", {ui::kContentWidth, 1100});
  auto& panel = modal.backdrop.gameObject().addComponent<PanelFinEntrenamiento>();
  engine::Transform& c = modal.card.transform();
  const float inner = ui::kContentWidth - 2 * ui::kMargin;
  panel.mensaje = &ui::text("Mensaje", c, {{0.5f, 1}, {inner, 140}, {0, -130}}, "", ui::kTitleStyle);
  // Elements 0, 1, 2 are the first, third and second star: they pop in left to right.
  const float xs[] = {-260, 260, 0};
  // With centres 260 apart and 220 wide, neighbouring stars keep a gap of 40; the middle one sits
  // 40 higher than the outer two.
  const float ys[] = {-390, -390, -350};
  for (size_t i = 0; i < panel.stars.size(); ++i) {
    engine::Image& star =
        ui::box("Estrella" + std::to_string(i + 1), c, {{0.5f, 1}, {220, 220}, {xs[i], ys[i]}}, engine::Color::white());
    star.raycastTarget = false;
    // Starts at nothing, so that the star can grow in.
    star.transform().setLocalScale({0, 0, 0});
    panel.stars[i] = &star;
  }
  engine::TextureLibrary& textures = engine::world().system<engine::TextureLibrary>();
  panel.bien.texture = ui::iconTexture(assets::textures::Icon::Star);
  panel.mal.texture = textures.load(
      std::string("Iconos/") + assets::textures::trainingIconName(assets::textures::TrainingIcon::EstrellaApagada));
  panel.conseguido = &ui::text(
      "Conseguido", c, {{0.5f, 1}, {inner, 240}, {0, -680}}, "",
      {ui::kButtonTextSize + 8, ui::kText, engine::TextAlignment::MiddleCenter, true, true, ui::kBodyMinSize});
  // The button keeps a Ref, tested at the tap, so a tap after the manager is gone does nothing.
  engine::Ref<EntrenosManager> ref(&manager);
  ui::primaryButton("BotonContinuar", c, {{0.5f, 0}, {inner, ui::kButtonHeight + 10}, {0, ui::kMargin + 75}},
                    "Menu.Continuar", [ref] {
                      if (ref) ref->BotonFin();
                    });
  panel.entreno = &manager;
  panel.animEstrellas = d.animEstrellas;
  panel.speedAnim = d.speedAnim;
  panel.velocidadEstrellas = d.velocidadEstrellas;
  // Hidden last, once the component holds all its parts.
  modal.backdrop.gameObject().setActive(false);
  return panel;
}

}  // namespace scenes
