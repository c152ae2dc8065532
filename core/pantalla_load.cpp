/*
 * Starts the menu load one frame after the scene opens and rewrites the text each frame until the
 * load reports done.
 */
#include "core/pantalla_load.h"

#include "core/game_manager.h"
#include "core/localization.h"
#include "engine/math/mathf.h"
#include "engine/text/number_format.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

void PantallaLoad::onFirstFrame() { startRoutine(Load()); }

std::string PantallaLoad::progressText(const std::string& language, float progress) {
  // Progress 0.45 gives 0.5 and so 50%; without the clamp a progress of 1 would read 111%.
  const float p = engine::clamp01(progress / 0.9f);
  return Localization::GetUpper(language, "Cargando") + ": " + engine::formatNumber(p * 100, "#00") + "%";
}

engine::Routine PantallaLoad::Load() {
  co_await engine::nextFrame();
  auto async = engine::world().scenes().loadInBackground(kMainMenuScene);
  if (!async) co_return;
  GameManager* manager = GameManager::Instance();
  // The language is read once, so it stays fixed for the whole load.
  const std::string language = manager ? manager->GameLanguage() : "English";
  while (!async->done) {
    if (loadingText) loadingText->setText(progressText(language, async->progress));
    co_await engine::nextFrame();
  }
}
