#include "scenes/main_menu/hub_builder.h"

#include "engine/math/curve.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/shine_anim.h"
#include "scenes/main_menu/menu_look.h"
#include "season/panel_partidos.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

namespace {

// Scene data of the hub.
constexpr float kAnimationSpeed = 3;  // the card's fade-in, curve time per second
// Falls from 1 to 0 over one unit of curve time, so at kAnimationSpeed 3 a run lasts about 0.33 s.
engine::AnimationCurve butonsAlpha() { return engine::AnimationCurve::easeInOut(0, 1, 1, 0); }

// The hub's layout, in the reference canvas: the top bar above, then the card, two rows of
// menu buttons and Play, with gaps of 24 between them.
constexpr float kCardWidth = 984, kCardHeight = 720, kCardTop = -206;
constexpr float kButtonWidth = 480, kButtonHeight = 280;
// Button places are centres: -130 - 280 - 24 = -434, so the upper row ends at -270 and the lower
// one starts at -294.
constexpr float kRowTop = -130, kRowBottom = kRowTop - kButtonHeight - 24;
constexpr float kPlayHeight = 190, kPlayCentre = 255;
constexpr float kPhotoWidth = 430, kPhotoHeight = 660;

engine::Ref<ShineAnim> addShine(engine::Transform& button, engine::Vector2 size) {
  engine::Image& shine =
      ui::box("Brillo", button, {{0.5f, 0.5f}, {160, size.y * 1.6f}, {0, 0}}, engine::Color{1, 1, 1, 0});
  shine.raycastTarget = false;
  shine.transform().setLocalEulerAngles({0, 0, -35});
  auto& anim = shine.gameObject().addComponent<ShineAnim>();
  anim._alphaAnim = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.35f, 0, 0}, {1, 0, 0, 0}});
  anim._scaleAnim = engine::AnimationCurve::constant(0, 1, 1);
  anim.animSpeed = 1.4f;
  anim.minTime = 3;
  anim.maxTime = 8;
  return anim;
}

// One of the four menu buttons: its card, icon ("Image"), label ("Text") and accent bar
// ("Image (1)"); the hub's fades tint all but the bar with the card ball's colour, so the
// card's colour is painted into its picture.
engine::GameObject& menuButton(const std::string& name, engine::Transform& parent, engine::Vector2 at, Icon which,
                               const char* key, engine::Color fill, std::function<void()> onClick,
                               MainMenuManager& hub) {
  engine::Image& background = look::paintedCard(name, parent, {{0.5f, 0.5f}, {kButtonWidth, kButtonHeight}, at}, fill);
  background.gameObject().addComponent<engine::Button>().onClick.add(std::move(onClick));
  look::icon("Image", background.transform(), {{0.5f, 0.5f}, {130, 130}, {0, 45}}, which);
  ui::label("Text", background.transform(), {{0.5f, 0.5f}, {kButtonWidth - 48, 80}, {0, -70}}, key,
            {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  ui::box("Image (1)", background.transform(), {{0.5f, 0}, {kButtonWidth - 120, 10}, {0, 26}}, look::kGood)
      .raycastTarget = false;
  hub.shinesMainMenu.push_back(addShine(background.transform(), {kButtonWidth, kButtonHeight}));
  return background.gameObject();
}

// The player card: photo, name, age, club and both kit icons; a tap opens the player menu.
void buildCard(engine::Transform& top, MainMenuManager& hub) {
  engine::Ref<MainMenuManager> ref(&hub);
  engine::Image& card =
      look::card("Boton1", top, {{0.5f, 1}, {kCardWidth, kCardHeight}, {0, kCardTop - kCardHeight / 2}});
  card.gameObject().addComponent<engine::Button>().onClick.add([ref] {
    if (ref) ref->Show(1);
  });
  hub.boton1 = &card.gameObject();
  engine::Transform& c = card.transform();

  // Behind the photo: the stand of the picture.
  look::card("Escenario", c, {{0, 0.5f}, {kPhotoWidth, kPhotoHeight}, {24 + kPhotoWidth / 2, 0}},
             engine::Color::bytes(0x24, 0x4A, 0x86))
      .raycastTarget = false;

  constexpr float kInfoWidth = kCardWidth - kPhotoWidth - 3 * 24;
  engine::Image& info = look::card("PanelArriba", c, {{1, 1}, {kInfoWidth, 400}, {-24 - kInfoWidth / 2, -24 - 200}},
                                   engine::Color::bytes(0x14, 0x2A, 0x4C));
  info.raycastTarget = false;
  look::icon("IconoPersona", info.transform(), {{0, 1}, {64, 64}, {24 + 32, -24 - 32 - 12}}, Icon::Player);
  auto& nameGroup =
      ui::element("PanelNombre", info.transform(), {{0.5f, 1}, {kInfoWidth - 48, 160}, {0, -24 - 80}}).gameObject();
  nameGroup.addComponent<engine::CanvasGroup>();
  hub.nombre = &ui::text("Nombre", nameGroup.transform(),
                         {{0, 0.5f}, {kInfoWidth - 48 - 80, 160}, {80 + (kInfoWidth - 128) / 2, 0}}, "",
                         {look::kTitle, look::kText, TextAlignment::MiddleLeft, true});
  hub.edad = &ui::text("Edad", info.transform(), {{0.5f, 0}, {kInfoWidth - 48, 60}, {0, 24 + 150 + 30}}, "",
                       {look::kBody, look::kGold, TextAlignment::MiddleLeft, true});
  hub.infoJugador = &ui::text("InfoJugador", info.transform(), {{0.5f, 0}, {kInfoWidth - 48, 130}, {0, 24 + 65}}, "",
                              {look::kBody, look::kText, TextAlignment::UpperLeft});

  hub.equipacion1 = &ui::box("PrimeraEquipacion", c, {{1, 0}, {160, 160}, {-24 - kInfoWidth * 0.75f, 60 + 100}},
                             engine::Color::white());
  hub.equipacion2 = &ui::box("SegundaEquipacion", c, {{1, 0}, {160, 160}, {-24 - kInfoWidth * 0.25f, 60 + 100}},
                             engine::Color::white());
  hub.equipacion1->raycastTarget = hub.equipacion2->raycastTarget = false;
  look::icon("ImagenBalon", c, {{1, 0}, {56, 56}, {-24 - kInfoWidth / 2, 60 + 100}}, Icon::Ball);
  ui::box("ImagenBarraVerde", c, {{1, 0}, {kInfoWidth - 40, 10}, {-24 - kInfoWidth / 2, 44}}, look::kGood)
      .raycastTarget = false;
}

}  // namespace

MainMenuManager& buildHub(engine::Transform& canvas) {
  auto& hubObject = ui::filling(MainMenuManager::kObjectName, canvas).gameObject();
  auto& hub = hubObject.addComponent<MainMenuManager>();
  engine::Ref<MainMenuManager> ref(&hub);
  hub.butonsAlpha = butonsAlpha();
  hub.animationSpeed = kAnimationSpeed;

  engine::Transform& top = ui::filling("PanelArriba", hubObject.transform()).transform();
  buildCard(top, hub);
  // The photo: what the photo camera sees of the body copy, over the card's stand.
  auto& photo = ui::element("Foto", top,
                            {{0.5f, 1},
                             {kPhotoWidth - 16, kPhotoHeight - 16},
                             {-kCardWidth / 2 + 24 + kPhotoWidth / 2, kCardTop - kCardHeight / 2}})
                    .gameObject()
                    .addComponent<engine::RawImage>();
  photo.raycastTarget = false;

  engine::Transform& middle = ui::filling("PanelMedio", hubObject.transform()).transform();
  const float column = (kButtonWidth + look::kGap) / 2, rowTop = kRowTop, rowBottom = kRowBottom;
  hub.boton2 = &menuButton(
      "Boton2", middle, {-column, rowTop}, Icon::Training, "Menu.Boton.Entrenar", look::kSecondary,
      [ref] {
        if (ref) ref->Show(2);
      },
      hub);
  hub.boton3 = &menuButton(
      "Boton3", middle, {column, rowTop}, Icon::Team, "Menu.Boton.Equipo", look::kSecondary,
      [ref] {
        if (ref) ref->Show(3);
      },
      hub);
  hub.boton4 = &menuButton(
      "Boton4", middle, {-column, rowBottom}, Icon::Shop, "Menu.Boton.Tienda", look::kSecondary,
      [ref] {
        if (ref) ref->Show(4);
      },
      hub);
  hub.boton5 = &menuButton(
      "Boton5", middle, {column, rowBottom}, Icon::Standings, "Menu.Boton.Liga", look::kSecondary,
      [ref] {
        if (ref) ref->Show(5);
      },
      hub);

  // While a menu is open the card's buttons take no touches.
  engine::Image& blocker = ui::panel("PanelBloqueBotones", hubObject.transform(), engine::Color{0, 0, 0, 0});
  hub.panelBloqueBotones = &blocker.gameObject();
  blocker.gameObject().setActive(false);

  // The first-run tutorial's blocker sits here, above the menu buttons and below Play.
  engine::Image& tutorialBlocker = ui::panel("PanelBloqueo", hubObject.transform(), look::kShade);
  // Its words on a bubble over the menu buttons' lower row, so that they read over no label;
  // the arrow below, in the gap between that row's buttons, ends just over Play.
  constexpr float kBubbleHeight = 200, kBubbleBottom = kPlayCentre + kPlayHeight / 2 + 140;
  engine::Image& bubble =
      ui::modalCard("Burbuja", tutorialBlocker.transform(),
                    {{0.5f, 0}, {kCardWidth, kBubbleHeight}, {0, kBubbleBottom + kBubbleHeight / 2}});
  bubble.raycastTarget = false;
  ui::label("Texto", bubble.transform(), {{0.5f, 0.5f}, {kCardWidth - 2 * look::kMargin, 120}, {0, 0}},
            "Tutorial.Inicio.5", {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  look::icon("Flecha", tutorialBlocker.transform(), {{0.5f, 0}, {130, 130}, {0, kPlayCentre + kPlayHeight / 2 + 70}},
             MenuIcon::Arrow);
  tutorialBlocker.gameObject().setActive(false);

  engine::Transform& bottom = ui::filling("PanelAbajo", hubObject.transform()).transform();
  engine::Button& play = look::button("BotonPlay", bottom, {{0.5f, 0}, {kCardWidth, kPlayHeight}, {0, kPlayCentre}},
                                      look::kPrimary, "Menu.Boton.Jugar", nullptr);
  hub.botonPlay = &play.gameObject();
  return hub;
}

}  // namespace scenes
