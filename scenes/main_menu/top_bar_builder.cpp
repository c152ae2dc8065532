/*
 * Builds the bar across the top of the menu and ties it to the hub, the shop and the options.
 * TopBar receives the texts it writes and the curves that move the floating gain, while the
 * buttons pass their presses to the hub, to TopBar or to the options through Refs that are tested
 * first. The shop is read from the hub during the build, so it has to be there already.
 */
#include "scenes/main_menu/top_bar_builder.h"

#include "core/options_panel.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/menu_look.h"
#include "shop/lujo.h"
#include "shop/panel_tienda.h"
#include "shop/top_bar.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

namespace {

// Scene data of the top bar. The floating "+n" rises from under the coin counter into it,
// showing quickly and fading as it arrives, in about a second; a count steps every 40 ms.
constexpr float kSpeedAnim = 1, kVelCuentaDinero = 0.04f;

// Places along the bar (x from its left edge, 1016 wide and 150 high).
constexpr float kBarWidth = 1080 - 2 * 32, kBarHeight = 150;
// These are centres. With the widths below, Back covers 58 to 178, the coins 190 to 470, the
// energy 482 to 712, the shop 724 to 844 and the options 872 to 992 of the bar's 1016. The first
// four lie just 12 apart, so widening one means moving its neighbours.
constexpr float kBackX = 118, kCoinsX = 330, kEnergyX = 597, kShopX = 784, kOptionsX = 932;
constexpr float kSmallButton = 120, kCoinsWidth = 280, kEnergyWidth = 230, kPillHeight = 110;

engine::Button& iconButton(const char* name, engine::Transform& bar, float x, std::function<void()> onClick) {
  return look::button(name, bar, {{0, 0.5f}, {kSmallButton, kSmallButton}, {x, 0}}, look::kSecondary, "",
                      std::move(onClick));
}

}  // namespace

void buildTopBar(engine::Transform& canvas, MainMenuManager& hub, Opciones& options) {
  engine::Image& bar = look::card("TopBar", canvas, {{0.5f, 1}, {kBarWidth, kBarHeight}, {0, -32 - kBarHeight / 2}});
  auto& topBar = bar.gameObject().addComponent<TopBar>();
  hub.topBar = &topBar;
  engine::Transform& b = bar.transform();
  engine::Ref<MainMenuManager> hubRef(&hub);
  engine::Ref<Opciones> optionsRef(&options);
  engine::Ref<TopBar> barRef(&topBar);

  engine::Button& back = iconButton("BotonAtras", b, kBackX, [hubRef] {
    if (hubRef) hubRef->Atras();
  });
  // Set on this button alone, so that the back key does the same as a touch on it.
  back.answersBackKey = true;
  look::icon("Icono", back.transform(), {{0.5f, 0.5f}, {72, 72}, {0, 0}}, MenuIcon::Back);

  topBar.monedas = &ui::coinCounter("Monedas", b, {{0, 0.5f}, {kCoinsWidth, kPillHeight}, {kCoinsX, 0}});
  topBar.coinsGained = &ui::text("MonedasGanadas", b, {{0.5f, 0.5f}, {240, 90}, {0, 0}}, "",
                                 {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  topBar.coinsGained->gameObject().setActive(false);
  // The coin counter is placed from the bar's left edge but the floating text from its centre, so
  // half the width comes off: 330 - 508 + 30 = -148.
  const float coinsLocalX = kCoinsX - kBarWidth / 2 + 30;
  topBar.movX = engine::AnimationCurve::constant(0, 1, coinsLocalX);
  // It climbs from 150 to 20 below the bar's centre, quickly at first and flat at the end.
  topBar.movY = engine::AnimationCurve({{0, -150, 0, 220}, {1, -20, 0, 0}});
  // Full strength is reached at 0.15 and held until 0.7; the fade fills the rest.
  topBar.animDes = engine::AnimationCurve({{0, 0, 0, 0}, {0.15f, 1, 0, 0}, {0.7f, 1, 0, 0}, {1, 0, 0, 0}});
  topBar.speedAnim = kSpeedAnim;
  topBar.velCuentaDinero = kVelCuentaDinero;

  // The energy: its count over the time to the next point.
  engine::Image& energy =
      ui::pill("Energia", b, {{0, 0.5f}, {kEnergyWidth, kPillHeight}, {kEnergyX, 0}},
               engine::Color{ui::kBackgroundTop.r, ui::kBackgroundTop.g, ui::kBackgroundTop.b, 0.85f});
  engine::Transform& e = energy.transform();
  look::icon("Icono", e, {{0, 0.5f}, {76, 76}, {12 + 38, 0}}, Icon::Energy);
  // The 118 left for the text is 230 less 12 before the icon, the icon's 76, 12 between them and
  // 12 at the right end. Count and time share this width, one above the other.
  constexpr float kTextWidth = kEnergyWidth - 12 - 76 - 24;
  topBar.energia = &ui::text("Valor", e, {{1, 0.5f}, {kTextWidth, 54}, {-12 - kTextWidth / 2, 20}}, "15/15",
                             {look::kButton, look::kText, TextAlignment::MiddleLeft, true, true, ui::kBodyMinSize});
  topBar.tiempoHastaEnergia =
      &ui::text("Tiempo", e, {{1, 0.5f}, {kTextWidth, 38}, {-12 - kTextWidth / 2, -28}}, "",
                {look::kSmall, look::kTextSecondary, TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});

  look::icon("Icono",
             iconButton("BotonTienda", b, kShopX,
                        [barRef] {
                          if (barRef) barRef->BotesTienda();
                        })
                 .transform(),
             {{0.5f, 0.5f}, {80, 80}, {0, 0}}, Icon::Shop);
  look::icon("Icono",
             iconButton("BotonOpciones", b, kOptionsX,
                        [optionsRef] {
                          if (optionsRef) optionsRef->Show();
                        })
                 .transform(),
             {{0.5f, 0.5f}, {76, 76}, {0, 0}}, MenuIcon::Gear);

  // The link runs both ways: the bar learns of the shop, and the luxury section gets the bar as
  // its counter, which can only be done now that the bar exists. If the hub has no shop yet, both
  // stay unset.
  topBar.tienda = hub.menuTienda;
  if (hub.menuTienda && hub.menuTienda->lujo) hub.menuTienda->lujo->contador = &topBar;
}

}  // namespace scenes
