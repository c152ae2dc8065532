#include "scenes/main_menu/main_menu_scene.h"

#include "assets/sounds/game_sounds.h"
#include "core/options_panel.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "menu/animacion_fondo.h"
#include "menu/main_menu_manager.h"
#include "scenes/core_panels.h"
#include "scenes/main_menu/career_start_builder.h"
#include "scenes/main_menu/hub_builder.h"
#include "scenes/main_menu/menu_look.h"
#include "scenes/main_menu/menu_panels_builder.h"
#include "scenes/main_menu/locker_builder.h"
#include "scenes/main_menu/pop_ups_builder.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "scenes/main_menu/shop_builder.h"
#include "scenes/main_menu/shop_tutorial_builder.h"
#include "scenes/main_menu/studio_camera.h"
#include "scenes/main_menu/team_panel_builder.h"
#include "scenes/main_menu/top_bar_builder.h"
#include "match/panel_entrenar.h"
#include "menu/panel_inicio_juego.h"
#include "season/panel_partidos.h"

namespace scenes {

namespace {

// The two 3D spots, far apart so that each camera sees only its own footballer.
const engine::Vector3 kPhotoSpot{100, 0, 0};
const engine::Vector3 kTurntableSpot{200, 0, 0};

void backgroundLines(engine::Transform& canvas) {
  auto& holder = ui::filling("AnimacionFondo", canvas).gameObject();
  auto& lines = holder.addComponent<AnimacionFondo>();
  auto line = [&holder](const char* name, float height, float width, float thickness, float angle, float alpha) {
    auto& row = ui::element(std::string("Fila") + name, holder.transform(), {{0, 0.5f}, {0, 0}, {0, height}});
    engine::Image& image = ui::box(name, row.transform(), {{0.5f, 0.5f}, {width, thickness}, {0, 0}},
                                   engine::Color{0.35f, 0.55f, 0.9f, alpha});
    image.raycastTarget = false;
    image.transform().setLocalEulerAngles({0, 0, angle});
    return image.rectTransform();
  };
  lines.linea1 = line("Linea1", 620, 1500, 6, 28, 0.12f);
  lines.lineareves = line("LineaReves", 180, 1500, 4, -24, 0.10f);
  lines.lineagorda = line("LineaGorda", 0, 1600, 70, 32, 0.06f);
  // Scene data: each curve crosses its turn values in the direction of travel.
  lines.curvalinea1 = engine::AnimationCurve::easeInOut(0, -80, 1, 740);
  lines.curvalineareves = engine::AnimationCurve::easeInOut(0, 660, 1, -60);
  lines.curvalineagorda = engine::AnimationCurve::easeInOut(0, 940, 1, -170);
  lines.speedlinea1 = 0.05f;
  lines.speedlineareves = 0.07f;
  lines.speedlineagorda = 0.04f;
}

}  // namespace

void buildMainMenu(engine::Scene&) {
  auto& light = engine::GameObject::create("Luz").addComponent<engine::Light>();
  // From above and in front of the figures, as the cameras see them.
  light.transform().setEulerAngles({35, 160, 0});
  auto& photoSpot = engine::GameObject::create("PosJugadorFoto");
  photoSpot.transform().setPosition(kPhotoSpot);
  photoSpot.transform().setEulerAngles({0, 15, 0});
  auto& turntable = engine::GameObject::create("PosCuerpo");
  turntable.transform().setPosition(kTurntableSpot);
  turntable.transform().setEulerAngles({0, 20, 0});
  engine::Camera& photoCamera =
      studio("CamaraFoto", kPhotoSpot, engine::Color::bytes(0x24, 0x4A, 0x86), 414, 644, 4.4f);
  engine::Camera& turntableCamera =
      studio("CamaraCreacion", kTurntableSpot, engine::Color::bytes(0x24, 0x4A, 0x86), 684, 744, 4.6f);

  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  backgroundLines(canvas);

  MainMenuManager& hub = buildHub(canvas);
  hub.posJugadorFoto = &photoSpot;
  hub.musicaMain = assets::sounds::gameSounds().menuMusic;
  hub.musicaPrePartido = assets::sounds::gameSounds().preMatchMusic;
  showIn(photoCamera, hub.transform().find("PanelArriba/Foto"));

  // Under the panels of a match's road, which may open over it.
  buildShop(canvas, hub);
  buildMenuPanels(canvas, hub);
  buildSeasonPanels(canvas, hub);
  buildLocker(hub);
  Opciones& options = buildOptionsPanel(canvas);
  buildTopBar(canvas, hub, options);
  // Over the top bar: the back key taps the topmost way back, and the offers have their own
  // (the hub's Back does nothing while they are open).
  if (engine::Transform* offers = canvas.find("PanelFichajes")) offers->setAsLastSibling();
  // Opened over the top bar, which a new career hides until the club is chosen.
  options.transform().setAsLastSibling();
  engine::Ref<PanelPartidos> fixtures = hub.menuPartidos;
  if (engine::Button* play = hub.botonPlay->getComponent<engine::Button>())
    play->onClick.add([fixtures] {
      if (fixtures) fixtures->Show();
    });
  if (engine::Transform* blocker = hub.transform().find("PanelBloqueo"))
    hub.menuPartidos->panelBloqueo = &blocker->gameObject();

  buildCareerStart(canvas, hub, turntable.transform());
  showIn(turntableCamera, hub.panelInicio->transform().find("CreacionPersonaje/Foto"));
  buildShopTutorial(canvas, hub);
  buildPopUps(canvas, hub);
  connectTeamPanel(canvas, hub);
  connectSeasonPopUps(canvas, hub);
  connectShopToPopUps(canvas, hub);
  connectLockerToPopUps(canvas, hub);
  if (engine::Transform* noEnergy = canvas.find("PanelNoEnergia"))
    hub.menuEntrenar->panelNoEnergia = &noEnergy->gameObject();
  options.transform().setAsLastSibling();
  buildCrossPromotion(canvas);
  buildLoadingPanel(canvas);
}

}  // namespace scenes
