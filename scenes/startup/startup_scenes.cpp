#include "scenes/startup/startup_scenes.h"

#include "core/early_leaving_time.h"
#include "core/gdpr.h"
#include "core/macro_ads_manager.h"
#include "core/pantalla_carga_inicial.h"
#include "core/pantalla_load.h"
#include "core/sound_splash_manager.h"
#include "core/splash_scene_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "assets/sounds/game_sounds.h"
#include "scenes/startup/splash_animation.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

// The game's badge: a green card with the ball and the game's name, a proper name in
// every language.
engine::Image& gameBadge(engine::Transform& parent, const ui::Place& place) {
  engine::Image& logo = ui::card("Logo", parent, place);
  logo.color = ui::kPrimary;
  const float side = place.size.x;
  ui::icon("Balon", logo.transform(), {{0.5f, 1}, {side * 0.5f, side * 0.5f}, {0, -side * 0.33f}},
           ui::iconTexture(assets::textures::Icon::Ball));
  ui::text("Titulo", logo.transform(), {{0.5f, 0}, {side - 2 * ui::kMargin, side * 0.3f}, {0, side * 0.2f}},
           "FOOTBALL CAREER", {72, ui::kGold, engine::TextAlignment::MiddleCenter, true, true, ui::kTitleMinSize});
  return logo;
}

// Texts the game sets while a screen loads.
constexpr ui::TextStyle kLoadingStyle{ui::kTitleSize, ui::kText, engine::TextAlignment::MiddleCenter,
                                      true,           true,      ui::kTitleMinSize};

}  // namespace

void buildSplash(engine::Scene&, const std::string& mainScene) {
  // The advertising manager starts here, in the first scene, and is kept from then on.
  engine::GameObject::create("MacroAdsManager").addComponent<MacroAdsManager>();
  // Until the game manager exists, the leaving time of a run that ends is kept by this one.
  engine::GameObject& early = engine::GameObject::create("EarlyLeavingTime");
  early.addComponent<EarlyLeavingTime>();
  engine::keepAcrossLoads(early);

  auto& loader = engine::GameObject::create("SplashLoader").addComponent<VerdoSpalshSceneLoader>();
  loader.MainScene = mainScene;
  loader.TimeToWait = 2;

  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  engine::Image& logo = gameBadge(canvas, {{0.5f, 0.55f}, {560, 560}, {0, 0}});

  auto& soundObject = engine::GameObject::create("SplashSound");
  soundObject.addComponent<engine::AudioSource>();
  auto& sounds = soundObject.addComponent<SoundSplashManager>();
  auto& animation = soundObject.addComponent<SplashAnimation>();
  animation.logo = &logo.transform();
  animation.sounds = &sounds;
  animation.beats = {{0.2f, assets::sounds::gameSounds().splashBounce},
                     {0.6f, assets::sounds::gameSounds().splashBounce},
                     {1.0f, assets::sounds::gameSounds().splashChime}};
}

void buildConsent(engine::Scene&) {
  auto& gdpr = engine::GameObject::create("GDPR").addComponent<GDPR>();
  engine::Ref<GDPR> consent(&gdpr);

  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  ui::title("Titulo", canvas, {{0.5f, 0.84f}, {ui::kContentWidth, 160}, {0, 0}}, "GDPR.Titulo");
  // The text stands on a card under a lock; all are the canvas's children, the card first.
  constexpr float kCardHeight = 560, kLock = 144;
  ui::card("Tarjeta", canvas, {{0.5f, 0.55f}, {ui::kContentWidth, kCardHeight}, {0, 0}});
  ui::icon("Candado", canvas, {{0.5f, 0.55f}, {kLock, kLock}, {0, kCardHeight * 0.5f - ui::kMargin - kLock * 0.5f}},
           ui::iconTexture(assets::textures::Icon::Lock));
  const float textHeight = kCardHeight - 3 * ui::kMargin - kLock;
  ui::bodyText("Texto", canvas,
               {{0.5f, 0.55f},
                {ui::kContentWidth - 2 * ui::kMargin, textHeight},
                {0, -kCardHeight * 0.5f + ui::kMargin + textHeight * 0.5f}},
               "GDPR.Texto")
      .alignment = engine::TextAlignment::UpperCenter;
  // The choice to accept lies nearest the thumb, the policy just above it.
  ui::secondaryButton("BotonPrivacidad", canvas, {{0.5f, 0}, {ui::kContentWidth, ui::kButtonHeight}, {0, 394}},
                      "GDPR.Politica", [consent] {
                        if (consent) consent->OnLinkButton();
                      });
  ui::primaryButton("BotonAceptar", canvas, {{0.5f, 0}, {ui::kContentWidth, ui::kButtonHeight}, {0, 230}},
                    "GDPR.Aceptar", [consent] {
                      if (consent) consent->OnAcceptButton();
                    });
}

void buildInitialLoading(engine::Scene&) {
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  gameBadge(canvas, {{0.5f, 0.58f}, {520, 520}, {0, 0}});
  // The whole screen is the button that opens the menu.
  auto& touch = ui::filling("BotonPantalla", canvas).gameObject();
  touch.addComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
  auto& button = touch.addComponent<engine::Button>();

  // Narrow enough that its pulse (up to 1.12 times) keeps clear of the screen's edges.
  engine::Text& text = ui::text("LoadingText", canvas, {{0.5f, 0.22f}, {860, 160}, {0, 0}}, "", kLoadingStyle);
  auto& screen = engine::GameObject::create("PantallaCargaInicial").addComponent<PantallaCargaInicial>();
  screen.loadingText = &text;
  // Swells a little, then dips just under 1, where the next pulse begins.
  screen.textScale = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.12f, 0, 0}, {1, 0.99f, 0, 0}});
  screen.textSpeed = 1.2f;
  engine::Ref<PantallaCargaInicial> loading(&screen);
  button.onClick.add([loading] {
    if (loading) loading->LoadNow();
  });
}

void buildReturnLoading(engine::Scene&) {
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  gameBadge(canvas, {{0.5f, 0.58f}, {520, 520}, {0, 0}});
  engine::Text& text =
      ui::text("LoadingText", canvas, {{0.5f, 0.3f}, {ui::kContentWidth, 140}, {0, 0}}, "", kLoadingStyle);
  engine::GameObject::create("PantallaLoad").addComponent<PantallaLoad>().loadingText = &text;
}

}  // namespace scenes
