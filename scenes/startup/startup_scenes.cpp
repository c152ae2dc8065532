#include "scenes/startup/startup_scenes.h"

#include "core/gdpr.h"
#include "core/macro_ads_manager.h"
#include "core/pantalla_carga_inicial.h"
#include "core/pantalla_load.h"
#include "core/sound_splash_manager.h"
#include "core/splash_scene_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "assets/sounds/game_sounds.h"
#include "scenes/startup/splash_animation.h"
#include "assets/textures/icon_textures.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

const engine::Color kNight = engine::Color::bytes(12, 24, 44);
const engine::Color kGrass = engine::Color::bytes(38, 140, 70);
const engine::Color kGold = engine::Color::bytes(255, 210, 70);

}  // namespace

void buildSplash(engine::Scene&, const std::string& mainScene) {
  // The advertising manager starts here, in the first scene, and is kept from then on.
  engine::GameObject::create("MacroAdsManager").addComponent<MacroAdsManager>();

  auto& loader = engine::GameObject::create("SplashLoader").addComponent<VerdoSpalshSceneLoader>();
  loader.MainScene = mainScene;
  loader.TimeToWait = 2;

  engine::Transform& canvas = ui::canvas("Canvas");
  ui::panel("Fondo", canvas, kNight);
  engine::Image& logo = ui::box("Logo", canvas, {{0.5f, 0.55f}, {520, 520}, {0, 0}}, kGrass);
  ui::box("Balon", logo.transform(), {{0.5f, 0.5f}, {260, 260}, {0, 40}}, engine::Color::white()).sprite.texture =
      assets::textures::makeIcon(assets::textures::Icon::Ball, 256);
  // The game's name, a proper name in every language.
  ui::text("Titulo", logo.transform(), {{0.5f, 0}, {520, 120}, {0, 90}}, "FOOTBALL CAREER", {64, kGold});

  auto& soundObject = engine::GameObject::create("SplashSound");
  soundObject.addComponent<engine::AudioSource>();
  auto& sounds = soundObject.addComponent<SoundSplashManager>();
  auto& animation = soundObject.addComponent<SplashAnimation>();
  animation.logo = &logo.transform();
  animation.sounds = &sounds;
  animation.beats = {{0.2f, assets::sounds::gameSounds().splashBounce}, {0.6f, assets::sounds::gameSounds().splashBounce}, {1.0f, assets::sounds::gameSounds().splashChime}};
}

void buildConsent(engine::Scene&) {
  auto& gdpr = engine::GameObject::create("GDPR").addComponent<GDPR>();
  engine::Ref<GDPR> consent(&gdpr);

  engine::Transform& canvas = ui::canvas("Canvas");
  ui::panel("Fondo", canvas, kNight);
  ui::label("Titulo", canvas, {{0.5f, 0.8f}, {960, 160}, {0, 0}}, "GDPR.Titulo", {72, kGold, engine::TextAlignment::MiddleCenter, true});
  ui::label("Texto", canvas, {{0.5f, 0.55f}, {900, 600}, {0, 0}}, "GDPR.Texto", {44});
  ui::button("BotonPrivacidad", canvas, {{0.5f, 0.3f}, {760, 120}, {0, 0}}, engine::Color::bytes(50, 90, 160),
             "GDPR.Politica", [consent] { if (consent) consent->OnLinkButton(); });
  ui::button("BotonAceptar", canvas, {{0.5f, 0.16f}, {760, 160}, {0, 0}}, kGrass, "GDPR.Aceptar",
             [consent] { if (consent) consent->OnAcceptButton(); });
}

void buildInitialLoading(engine::Scene&) {
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::panel("Fondo", canvas, kNight);
  // The whole screen is the button that opens the menu.
  auto& touch = ui::filling("BotonPantalla", canvas).gameObject();
  touch.addComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
  auto& button = touch.addComponent<engine::Button>();

  engine::Text& text = ui::text("LoadingText", canvas, {{0.5f, 0.2f}, {1000, 160}, {0, 0}}, "", {64, engine::Color::white(), engine::TextAlignment::MiddleCenter, true});
  auto& screen = engine::GameObject::create("PantallaCargaInicial").addComponent<PantallaCargaInicial>();
  screen.loadingText = &text;
  // Swells a little, then dips just under 1, where the next pulse begins.
  screen.textScale = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.12f, 0, 0}, {1, 0.99f, 0, 0}});
  screen.textSpeed = 1.2f;
  engine::Ref<PantallaCargaInicial> loading(&screen);
  button.onClick.add([loading] { if (loading) loading->LoadNow(); });
}

void buildReturnLoading(engine::Scene&) {
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::panel("Fondo", canvas, kNight);
  engine::Text& text = ui::text("LoadingText", canvas, {{0.5f, 0.5f}, {1000, 160}, {0, 0}}, "", {64});
  engine::GameObject::create("PantallaLoad").addComponent<PantallaLoad>().loadingText = &text;
}

}  // namespace scenes
