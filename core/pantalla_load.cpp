#include "core/pantalla_load.h"

#include "core/game_manager.h"
#include "core/localization.h"
#include "engine/math/mathf.h"
#include "engine/platform/number_format.h"
#include "engine/platform/text_case.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

void PantallaLoad::onFirstFrame() { startRoutine(Load()); }

engine::Routine PantallaLoad::Load() {
  co_await engine::nextFrame();
  auto async = engine::world().scenes().loadInBackground(kMainMenuScene);
  if (!async) co_return;
  GameManager* manager = GameManager::Instance();
  const std::string language = manager ? manager->GameLanguage() : "English";
  while (!async->done) {
    // A held load stops at 0.9, which counts as all of it.
    const float p = engine::clamp01(async->progress / 0.9f);
    if (loadingText)
      loadingText->setText(Localization::GetUpper(language, "Cargando") + ": " + engine::formatNumber(p * 100, "#00") +
                           "%");
    co_await engine::nextFrame();
  }
}
