// The start-up screens in a real window (Xvfb with a software GL driver under ./check):
// a screenshot of each, in Spanish, English and German, checked for its localised texts,
// for glyphs drawn where those texts stand, and for every text fitting its box. Skipped
// where no window can be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/localization.h"
#include "core/save_failure_notice.h"
#include "match/match_simulation.h"
#include "core/teams_db.h"
#include "engine/app/window.h"
#include "engine/platform/scripted_web_downloads.h"
#include "engine/platform/text_case.h"
#include "engine/render/gl_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/game_test.h"
#include "tests/support/text_fit.h"
#include "stb_image.h"
#include "stb_image_write.h"

namespace {

const std::string kServer = "https://promo.example/";

std::string tinyPng() {
  std::vector<unsigned char> pixels(8 * 12 * 4, 180);
  std::string out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
      &out, 8, 12, 4, pixels.data(), 8 * 4);
  return out;
}

class StartupScreensSmoke : public test::GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The window outlives each test's world, as in the game, so its GL context is there for
  // everything the world releases.
  static void SetUpTestSuite() { window = engine::Window::open("Football Career"); }
  static void TearDownTestSuite() { window.reset(); }

  void SetUp() override {
    if (!window) GTEST_SKIP() << "no window can be opened here";
    world.system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
    world.input().setScreen(window->drawableWidth(), window->drawableHeight(), window->dpi());
    services.settings().set(engine::setting::kLanguage, language);
    services.settings().set(engine::setting::kCrossPromotionServer, kServer);
    services.web().answerText(kServer + "crosspromotion/googlePlayLink.txt", "https://store.example/app");
    services.web().answerImage(kServer + "crosspromotion/portrait/CrossPromo.png", tinyPng());
    folder = std::filesystem::current_path() / "startup_screens";
    std::filesystem::create_directories(folder);
  }

  // Draws one frame into the window and saves it; every text on it fits its box.
  void shoot(const std::string& name) {
    window->beginFrame();
    frame();
    EXPECT_TRUE(test::allTextsFit(world)) << name << " in " << language;
    const auto path = (folder / (name + "-" + language + ".png")).string();
    ASSERT_TRUE(window->saveScreenshot(path)) << path;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    shot.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    shotWidth = w;
    shotHeight = h;
    stbi_image_free(pixels);
    window->present();
  }

  // The text of the object is the language's text of the key, and its rectangle on the last
  // screenshot holds light and dark pixels, that is glyphs on a background.
  void expectLocalised(const std::string& object, const char* key) {
    EXPECT_EQ(textOf(object), engine::toUpper(*Localization::GetString(language, key))) << object;
    expectGlyphsOn(object);
  }
  void expectGlyphsOn(const std::string& object) {
    engine::GameObject* found = engine::GameObject::find(object);
    ASSERT_NE(found, nullptr) << object;
    const engine::Rect2D r = found->getComponent<engine::RectTransform>()->screenRect();
    int light = 0, dark = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(shotHeight, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(shotWidth, int(r.x + r.width)); ++x) {
        const uint8_t* p = &shot[(static_cast<size_t>(shotHeight - 1 - y) * shotWidth + x) * 4];
        const int luminance = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
        // Bright in some channel: white glyphs, or gold ones (#F5C542 is just under 200 in luminance).
        light += std::max({p[0], p[1], p[2]}) > 200;
        dark += luminance < 150;
      }
    EXPECT_GT(light, 20) << object << ": no glyphs drawn";
    EXPECT_GT(dark, 20) << object << ": nothing behind the text";
  }

  static inline std::unique_ptr<engine::Window> window;
  const std::string language = GetParam();
  std::filesystem::path folder;
  std::vector<uint8_t> shot;
  int shotWidth = 0, shotHeight = 0;
};

TEST_P(StartupScreensSmoke, EveryStartupScreenShowsItsTexts) {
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

  // The new-career panel fills the league; here two clubs of the shipped table stand in.
  manager().ligaJugador[0].Name(TeamsDB::GetTeamName("name", "33"));
  manager().ligaJugador[1].Name(TeamsDB::GetTeamName("name", "34"));
  tap("BotonJugar");
  seconds(0.3);
  shoot("loading_panel");
  expectLocalised("Canvas/PantallaDeCargar/Cargar/Titulo", "Cargando");
  EXPECT_EQ(textOf("Canvas/PantallaDeCargar/Cargar/Local"), engine::toUpper(manager().ligaJugador[0].Name()));
  EXPECT_FALSE(manager().ligaJugador[0].Name().empty());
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
