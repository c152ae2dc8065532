#include "core/pantalla_carga_inicial.h"

#include "core/game_manager.h"
#include "core/localization.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

void PantallaCargaInicial::onFirstFrame() {
  done = false;
  startRoutine(Load());
  showText("Cargando");
}

void PantallaCargaInicial::showText(const char* key) {
  // The first text needs the language, so this is where the game manager comes to be.
  GameManager* manager = GameManager::Instance();
  if (loadingText && manager) loadingText->setText(Localization::GetUpper(manager->GameLanguage(), key));
}

engine::Routine PantallaCargaInicial::Load() {
  co_await engine::nextFrame();
  async = engine::world().scenes().loadInBackground(kMainMenuScene);
  if (!async) co_return;
  async->allowActivation = false;
  // A held load stops at 0.9 until it may open; a load that cannot happen is done at once.
  co_await engine::waitUntil([this] { return async->progress > 0.85f || async->done; });
  done = true;
  startRoutine(AnimacionText());
  showText("TouchScreenToStart");
  co_await engine::nextFrame();
}

void PantallaCargaInicial::LoadNow() {
  if (done && async) async->allowActivation = true;
}

engine::Routine PantallaCargaInicial::AnimacionText() {
  for (;;) {
    // Each pulse runs from curve time 0 until the curve falls below 1; the frame where it
    // fell shows that smaller scale once, and the next pulse starts at the following step.
    float t = 0;
    float v = textScale.evaluate(0);
    if (v < 1) {
      // A curve that starts below 1 would start a new pulse without end within one frame.
      engine::log::warning("PantallaCargaInicial: the text pulse starts below scale 1; no pulse");
      co_return;
    }
    while (v >= 1) {
      t += engine::world().time().deltaTime * textSpeed;
      v = textScale.evaluate(t);
      if (loadingText) loadingText->transform().setLocalScale(engine::Vector3(v, v, v));
      co_await engine::nextFrame();
    }
  }
}
