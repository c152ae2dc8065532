#include "scenes/build_list.h"

#include "core/kit_list.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "assets/figures/hair_styles.h"
#include "scenes/kit_registration.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/match_templates.h"
#include "scenes/main_menu/main_menu_scene.h"
#include "scenes/stand_ins/stand_in_scenes.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/templates/manager_templates.h"
#include "scenes/training/training_scene.h"
#include "scenes/trials/trial_scenes.h"
#include "assets/textures/game_textures.h"

namespace scenes {

namespace {
// The scene the splash opens once consent is recorded.
constexpr const char* kMainMenu = "MainMenu";
}  // namespace

void registerAll(engine::World& world) {
  // Textures, figures and kit textures are made when first used.
  std::vector<KitDesign> kits = LoadKitList(world.resources());
  engine::TextureLibrary& library = world.system<engine::TextureLibrary>();
  assets::textures::registerGameTextures(library);
  registerKitTextures(library, kits);
  assets::figures::registerFigureTemplates(world.resources());
  addManagerTemplates(world, kits);
  addMatchTemplates(world.resources());
  engine::SceneList& scenes = world.scenes();
  // Index 0 opens first; 1 is where a career reset starts again; 2 to 5 are the menu, the
  // return loading scene, the match and the training.
  scenes.add("Splash", [](engine::Scene& s) { buildSplash(s, kMainMenu); });
  scenes.add("GDPR", buildConsent);
  scenes.add(kMainMenu, buildMainMenu);
  scenes.add("CargaMenu", buildReturnLoading);
  scenes.add("PlayScenePruebas", buildMatchScene);
  scenes.add("sceneEntrenamientos", buildTrainingScene);
  scenes.add("CargaInicio", buildInitialLoading);
  scenes.add("TotalReset", buildTotalReset);
  // The developers' trial scenes, after every scene of the game.
  scenes.add(kTrialBall, buildTrialBall);
  scenes.add(kTrialShine, buildTrialShine);
  scenes.add(kTrialName, buildTrialName);
}

}  // namespace scenes
