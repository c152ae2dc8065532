// The pre-match screen: both clubs' names on a versus picture, the player's footballer and an
// opponent standing side by side (a studio camera draws them into the picture), and the
// button that loads the match.
#include "assets/figures/footballer_figure.h"
#include "assets/figures/hair_styles.h"
#include "engine/render/camera.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "scenes/main_menu/studio_camera.h"
#include "season/panel_pre_partido.h"

namespace scenes {

namespace {

using engine::TextAlignment;
namespace sl = season_look;

// Scene data of the pre-match screen: the studio where both footballers stand, far from the
// other spots, each turned a little towards the other.
const engine::Vector3 kStudioSpot{300, 0, 0};
constexpr float kSideOffset = 0.75f, kSideYaw = 18, kCameraDistance = 5.4f;
constexpr float kPictureWidth = sl::kInnerWidth, kPictureHeight = 1000;
// The opponents: a body under "CuerpoDefensa", a skin and a hair style each.
struct Rival {
  const char* name;
  const char* skin;
  int hair;
};
constexpr Rival kRivals[] = {
    {"Rivales/Rival1", "piel2", 2}, {"Rivales/Rival2", "piel4", 9}, {"Rivales/Rival3", "piel1", 5}};

void registerRivals() {
  engine::Resources& resources = engine::world().resources();
  for (const Rival& rival : kRivals) {
    if (resources.hasTemplate(rival.name)) continue;
    resources.addTemplate(rival.name, [rival](engine::GameObject& root) {
      auto& library = engine::world().system<engine::TextureLibrary>();
      auto& body = engine::GameObject::create("CuerpoDefensa", &root.transform());
      assets::figures::buildFootballer(
          body, {library.load("Botas/negras"), nullptr, library.load(std::string("Pieles/") + rival.skin),
                 library.load("Dorsales/blanco")});
      assets::figures::buildHairStyle(body, rival.hair);
    });
  }
}

engine::GameObject& spot(const char* name, engine::Transform& studio, float x, float yaw) {
  auto& object = engine::GameObject::create(name, &studio);
  object.transform().setLocalPosition({x, 0, 0});
  object.transform().setLocalEulerAngles({0, yaw, 0});
  return object;
}

}  // namespace

void buildPreMatch(engine::Transform& canvas, MainMenuManager& hub) {
  registerRivals();
  auto& studioSpot = engine::GameObject::create("EstudioPrePartido");
  studioSpot.transform().setPosition(kStudioSpot);

  engine::GameObject& object = sl::holder("PanelPrePartido", canvas);
  auto& panel = object.addComponent<PanelPrePartido>();
  engine::Ref<PanelPrePartido> ref(&panel);
  // The camera looks back along −z: the home side, on the screen's left, stands at +x.
  panel.localPos = &spot("LocalPos", studioSpot.transform(), kSideOffset, -kSideYaw);
  panel.visitorPos = &spot("VisitorPos", studioSpot.transform(), -kSideOffset, kSideYaw);
  for (const Rival& rival : kRivals) panel.rival.push_back(rival.name);
  panel.cuerpoModelo = hub.cuerpoModelo;

  engine::Transform& card = sl::areaCard(object, sl::kFullBottom);
  ui::title("Titulo", card, {{0.5f, 1}, {sl::kInnerWidth, 100}, {0, -48 - 50}}, "PrePartido.Titulo");
  look::card("Escenario", card, {{0.5f, 1}, {kPictureWidth, kPictureHeight}, {0, -172 - kPictureHeight / 2}},
             engine::Color::bytes(0x24, 0x4A, 0x86))
      .raycastTarget = false;
  auto& photo =
      ui::element("Foto", card, {{0.5f, 1}, {kPictureWidth - 16, kPictureHeight - 16}, {0, -172 - kPictureHeight / 2}})
          .gameObject()
          .addComponent<engine::RawImage>();
  photo.raycastTarget = false;
  engine::Camera& camera =
      studio("CamaraPrePartido", kStudioSpot, engine::Color::bytes(0x24, 0x4A, 0x86), 592, 666, kCameraDistance);
  showIn(camera, &photo.transform());

  // The versus badge between the two, and each club's name under its side.
  engine::Image& vs = look::disc("VS", card, {{0.5f, 1}, {190, 190}, {0, -172 - kPictureHeight * 0.42f}}, look::kGold);
  ui::text("Texto", vs.transform(), {{0.5f, 0.5f}, {150, 110}, {0, 0}}, "VS",
           {look::kTitle, engine::Color::bytes(0x0B, 0x1A, 0x2E), TextAlignment::MiddleCenter, true});
  panel.VS = &vs.gameObject();
  const float namesY = -172 - kPictureHeight - 24 - 70, nameWidth = sl::kInnerWidth / 2 - look::kGap;
  const ui::TextStyle names{look::kButton, look::kText, TextAlignment::MiddleCenter, true, true, ui::kSmallMinSize};
  panel.localTeam = &ui::text("LocalTeam", card,
                              {{0.5f, 1}, {nameWidth, 140}, {-(nameWidth / 2 + look::kGap / 2), namesY}}, "", names);
  panel.visitorTeam = &ui::text("VisitorTeam", card,
                                {{0.5f, 1}, {nameWidth, 140}, {nameWidth / 2 + look::kGap / 2, namesY}}, "", names);

  engine::Button& play = look::button("BotonContinuar", card, {{0.5f, 0}, {760, 170}, {0, 48 + 85}}, look::kPrimary,
                                      "PrePartido.Continuar", [ref] {
                                        if (ref) ref->Continue();
                                      });
  panel.continuar = play.transform().find("Text")->gameObject().getComponent<engine::Text>();
  object.setActive(false);
}

}  // namespace scenes
