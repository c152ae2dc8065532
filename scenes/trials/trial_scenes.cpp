/*
 * Builds three small scenes for trying out a ball, a button shine and a text. Each builder first
 * asks developerOnly, which either lets it go on or loads the main menu, and creates nothing in
 * the second case. The ball scene reuses the match's stadium, goal area and shot wiring, while the
 * other two need just a canvas. Each ends by handing its objects to a test component that does the
 * actual work.
 */
#include "scenes/trials/trial_scenes.h"

#include <string>

#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/prueba_string.h"
#include "match/pruebas.h"
#include "match/pruebas_pelota.h"
#include "match/shoot_gesture_listener.h"
#include "match/spectacular_camera_controller.h"
#include "scenes/match/match_goal_area.h"
#include "scenes/match/match_pitch_actors.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_stadium.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

// Scene number given to the loader; it must stay in step with the order of scenes there.
constexpr int kMainMenu = 2;

// The trial scenes are the developers': without the setting the game goes back to the menu.
bool developerOnly(const char* scene) {
  // A false result means that another scene has been requested, so the caller must return at once
  // without building.
  if (engine::services().settings().flag(engine::setting::kDeveloper)) return true;
  engine::log::warning(std::string("Trial scene ") + scene + " needs the developer setting; back to the main menu");
  engine::world().scenes().load(kMainMenu);
  return false;
}

// Scene data of the test ball: a free kick that carries to the goal from its spot.
struct TrialBallData {
  float fuerza = 95, fuerzaY = 25, rangoPrecision = 6, factor = 0.022f, impulso = -0.009f;
};

}  // namespace

// Puts a test ball on the match's pitch and joins it to a swipe listener and a follow camera.
// These refer to each other, so all are created before the last pointers are set.
void buildTrialBall(engine::Scene&) {
  if (!developerOnly(kTrialBall)) return;
  const MatchSceneData& m = matchSceneData();
  const TrialBallData d;
  const Stadium stadium = buildStadium(m);
  stadium.campo3a->setActive(true);
  const GoalArea area = buildGoalArea(m);
  area.porteria->gameObject().setTag("porteria");

  // Left at the default position, since no place is given here.
  auto& ball = engine::GameObject::create("BallGuapa");
  ball.setTag("Ball");
  ball.setLayer(m.capaPelota);
  buildBallModel("Modelo", ball, m);
  ball.addComponent<engine::SphereCollider>().setRadius(m.radioPelota);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.setMass(m.masaPelota);
  body.setDrag(m.dragPelota);
  ball.addComponent<engine::ConstantForce>();
  auto& pelota = ball.addComponent<PruebasPelota>();
  pelota.fuerza = d.fuerza;
  pelota.fuerzaY = d.fuerzaY;
  pelota.rangoPrecision = d.rangoPrecision;
  pelota.factor = d.factor;
  pelota.impulso = d.impulso;

  engine::GameObject& rig = *stadium.camera;
  auto& follow = rig.addComponent<SpectacularCameraController>();
  pelota.spectacularCamera = &follow;
  auto& listener = engine::GameObject::create("ShootGestureListener");
  listener.setTag(ShootGestureListener::kTag);
  auto& shots = listener.addComponent<ShootGestureListener>();
  wireShotListener(shots, m, area, ball.transform(), *rig.getComponentInChildren<engine::Camera>(true));
  // The camera component is made before the listener, because the ball takes it first; its own
  // link to the listener can be set only now.
  follow.shootGestureListener = &shots;
  // Each placement lets the developer swipe again.
  engine::Ref<ShootGestureListener> swipes(&shots);
  // The callback holds a Ref and tests it, so a ball that outlives the listener does no harm.
  pelota.OnRespawnTimeEnded.add([swipes] {
    if (swipes) swipes->EnableKickGesture();
  });
}

void buildTrialShine(engine::Scene&) {
  if (!developerOnly(kTrialShine)) return;
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  engine::Button& button =
      ui::primaryButton("Boton", canvas, {{0.5f, 0.5f}, {700, 180}, {0, 0}}, "Menu.Continuar", [] {});
  engine::Image& shine =
      ui::box("Brillo", button.transform(), {{0.5f, 0.5f}, {90, 180}, {0, 0}}, engine::Color::white());
  // Lets taps pass through to the button beneath. The strip begins fully transparent and is left
  // to the test to reveal.
  shine.raycastTarget = false;
  shine.color.a = 0;
  auto& test = canvas.gameObject().addComponent<Pruebas>();
  test.brilloImg = &shine;
  // Brightness rises from 0 to 0.7 at half time and falls back to 0, flat at each key.
  test.animBrillo = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.7f, 0, 0}, {1, 0, 0, 0}});
  // As an offset in x, -300 to 300 keeps the 90 wide strip between -345 and 345, just inside the
  // button's half width of 350.
  test.animmovX = engine::AnimationCurve::linear(0, -300, 1, 300);
  test.velanim = 1.5f;
}

// The text starts empty and is handed to the test component, which has it to write into.
void buildTrialName(engine::Scene&) {
  if (!developerOnly(kTrialName)) return;
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::background(canvas);
  auto& test = canvas.gameObject().addComponent<PruebaString>();
  test.prueba = &ui::text("Prueba", canvas, {{0.5f, 0.5f}, {ui::kContentWidth, 400}, {0, 0}}, "", ui::kBodyStyle);
}

}  // namespace scenes
