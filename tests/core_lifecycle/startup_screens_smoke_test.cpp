// The start-up screens in a real window (Xvfb with a software GL driver under ./check):
// a screenshot of each, in Spanish, English and German, checked for its localised texts,
// for glyphs drawn where those texts stand, and for every text fitting its box. Skipped
// where no window can be opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization.h"
#include "core/save_failure_notice.h"
#include "engine/services/scripted_web_downloads.h"
#include "engine/text/text_case.h"
#include "match/match_simulation.h"
#include "stb_image_write.h"
#include "tests/support/window_shots.h"

namespace {

const std::string kServer = "https://promo.example/";

std::string tinyPng() {
  std::vector<unsigned char> pixels(8UL * 12 * 4, 180);
  std::string out;
  stbi_write_png_to_func([](void* context, void* data,
                            int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                         &out, 8, 12, 4, pixels.data(), 8 * 4);
  return out;
}

class StartupScreensSmoke : public test::WindowShotTest<>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    openWindow("startup_screens", GetParam());
    services.settings().set(engine::setting::kCrossPromotionServer, kServer);
    services.web().answerText(kServer + "crosspromotion/googlePlayLink.txt", "https://store.example/app");
    services.web().answerImage(kServer + "crosspromotion/portrait/CrossPromo.png", tinyPng());
  }
};

TEST_P(StartupScreensSmoke, EveryStartupScreenShowsItsTexts) {
  // A career under way, so that the menu shows its top bar and Play.
  saveStartedCareer();
  launch();
  seconds(1);
  shoot("splash");

  ASSERT_TRUE(runUntilScene("GDPR"));
  frame();
  shoot("consent");
  expectLocalised("Canvas/Titulo", "GDPR.Titulo");
  expectLocalised("Canvas/BotonAceptar/Text", "GDPR.Aceptar");
  expectLocalised("Canvas/BotonPrivacidad/Text", "GDPR.Politica");

  tap("BotonAceptar");
  ASSERT_TRUE(runUntilScene("CargaInicio"));
  frame();
  shoot("initial_loading");
  expectLocalised("Canvas/LoadingText", "Cargando");
  seconds(0.5);
  shoot("initial_loading_touch");
  expectLocalised("Canvas/LoadingText", "TouchScreenToStart");

  tap("BotonPantalla");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  frames(5);
  seconds(0.3);  // the pop-up's entrance
  shoot("cross_promotion");
  expectLocalised("Canvas/CrossPromo/PopUp/BotonJugarPromo/Text", "CrossPromo.Jugar");
  tap("BotonCerrarPromo");

  tap("BotonOpciones");
  seconds(0.3);
  shoot("options");
  expectLocalised("Canvas/Opciones/Panel/Titulo", "Opciones.Titulo");
  expectLocalised("Canvas/Opciones/Panel/EtiquetaSliderMusic", "Opciones.Musica");
  tap("BotonReset");
  seconds(0.3);
  shoot("options_reset");
  expectLocalised("Canvas/Opciones/PanelConfirmacion/Caja/BotonSi/Text", "Opciones.Si");
  tap("BotonNo");
  tap("BotonCerrar");

  tap("BotonPlay");  // the fixtures
  seconds(0.3);
  tap("BotonPlay");  // the pre-match screen
  tap("PanelPrePartido/Panel/BotonContinuar");
  seconds(0.3);
  shoot("loading_panel");
  expectLocalised("Canvas/PantallaDeCargar/Cargar/Titulo", "Cargando");
  EXPECT_EQ(textOf("Canvas/PantallaDeCargar/Cargar/Local"),
            engine::toUpper(manager().ligaJugador[manager().localTemp - 1].Name()));
  ASSERT_TRUE(runUntilScene("PlayScenePruebas", 3));
  // The final whistle at once; the end screen's leave button goes back.
  engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>()->FinalPartido();
  seconds(4);
  tap("BotonParaFin");
  ASSERT_TRUE(runUntilScene("CargaMenu", 0.1));
  frame();
  shoot("return_loading");
  const std::string loading = engine::toUpper(*Localization::GetString(language, "Cargando")) + ": ";
  EXPECT_EQ(textOf("Canvas/LoadingText").rfind(loading, 0), 0u) << textOf("Canvas/LoadingText");
}

// The notice of a failed save over the open scene: drawn, and its line fits its box.
TEST_P(StartupScreensSmoke, TheSaveNoticeShowsOverTheOpenScene) {
  giveConsent();
  launch();
  ASSERT_TRUE(runUntilScene("MainMenu"));
  frames(30);  // the menu's entrance
  using Failure = engine::KeyValueStore::SaveFailure;
  services.store().failWrites(Failure{Failure::Cause::ReadOnly, "attempt to write a readonly database"});
  manager().SaveData();
  seconds(0.5);  // its entrance
  shoot("save_notice");
  expectGlyphsOn("Game manager/AvisoGuardado/Aviso/Texto");
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupScreensSmoke, ::testing::Values("Spanish", "English", "German"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
