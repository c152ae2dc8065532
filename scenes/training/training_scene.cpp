/*
 * Assembles the whole training scene in code, then wires it. Small helpers each create one actor
 * (ball, ghost, kicker, pass targets, finish line, swipe listener) and return what later steps
 * need. The build function calls them in dependency order and finally fills in the pointers that
 * join ball, manager, keeper, camera and screen. Tuning comes from two read-only data sets, the
 * match's and the training's. Both drills share one scene, so the objects for passing and for
 * running are all present from the start.
 */
#include "scenes/training/training_scene.h"

#include <string>

#include "assets/figures/footballer_figure.h"
#include "assets/figures/pose_relay.h"
#include "core/sfx_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/cloth_net.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/ball_target.h"
#include "match/colocar_atacantes_entreno.h"
#include "match/companeros_entreno.h"
#include "match/controller.h"
#include "match/entreno_detection.h"
#include "match/entrenos_manager.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/pelota_entreno.h"
#include "match/pelota_fantasma.h"
#include "match/shoot_gesture_listener_entreno.h"
#include "match/ui_shot_indicator.h"
#include "match/spectacular_cam_entreno.h"
#include "scenes/match/match_goal_area.h"
#include "scenes/match/match_keeper.h"
#include "scenes/match/match_pitch_actors.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_stadium.h"
#include "scenes/training/training_hud.h"
#include "scenes/training/training_scene_data.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// The kicker and runner meets neither ball: a kick's rebound does not push him.
constexpr int kCapaJugador = 14;

// Makes an object at a place in the world, turned about the vertical axis by yaw degrees. Position
// and angles are set after the parent is given, and through the world setters, so they do not
// count from the parent.
GameObject& placed(const std::string& name, Vector3 at, float yaw, engine::Transform* parent = nullptr) {
  auto& object = GameObject::create(name, parent);
  object.transform().setPosition(at);
  object.transform().setEulerAngles({0, yaw, 0});
  return object;
}

// A blob shadow of its own object, so that the scene can take it away.
GameObject& shadow(const std::string& name, engine::Transform& parent, float radius) {
  auto& object = GameObject::create(name, &parent);
  object.addComponent<engine::BlobShadow>().radius = radius;
  return object;
}

// The figure's own shadow gives way to the shadow objects.
void dropFigureShadow(GameObject& figure) {
  // Not every figure need have a shadow, hence the test. It is removed at once, so it never shows
  // together with the separate shadow objects.
  if (auto* blob = figure.getComponent<engine::BlobShadow>()) engine::world().destroyNow(*blob);
}

// State machine for the kicker's body. The kick can start from any state, on a trigger, and plays
// to its end before going back to Idle. If correrEntreno is still set by then, Idle passes
// straight on to the run. The names of states and parameters are the contract with the code that
// drives them, so rename both sides together. No transition here depends on kickDir.
engine::AnimatorControllerPtr kickerController(const MatchSceneData& m) {
  auto c = std::make_shared<engine::AnimatorController>("JugadorEntreno");
  c->addTrigger("ChutarEntreno").addBool("correrEntreno").addFloat("kickDir");
  c->addState("Idle", 2).loop();
  c->addState("CorrerEntreno", 0.7f).loop();
  c->addState("ChutarEntreno", m.duracionPatada);
  c->addAnyStateTransition("ChutarEntreno").whenTrigger("ChutarEntreno");
  c->addTransition("ChutarEntreno", "Idle").exitTime(1);
  c->addTransition("Idle", "CorrerEntreno").when("correrEntreno", engine::Condition::If);
  c->addTransition("CorrerEntreno", "Idle").when("correrEntreno", engine::Condition::IfNot);
  return c;
}

// State machine for one pass target: standing or running, switched by defensaCorrer alone. It is
// called once for each mate, so that no two of them share a controller object.
engine::AnimatorControllerPtr passTargetController() {
  auto c = std::make_shared<engine::AnimatorController>("CompaneroEntreno");
  c->addBool("defensaCorrer").addFloat("Forward");
  c->addState("Idle", 2).loop();
  c->addState("Correr", 0.7f).loop();
  c->addTransition("Idle", "Correr").when("defensaCorrer", engine::Condition::If);
  c->addTransition("Correr", "Idle").when("defensaCorrer", engine::Condition::IfNot);
  return c;
}

// Creates the training ball with its model, collider, body and behaviour. Its layer matters: the
// scene tells the physics to ignore contacts between that layer and the kicker's.
PelotaEntreno& ball(const MatchSceneData& m) {
  auto& ball = placed("BallGuapa", {0, 0.13f, -17}, 0);
  ball.setTag("Ball");
  ball.setLayer(m.capaPelota);
  buildBallModel("Modelo", ball, m);
  auto& sphere = ball.addComponent<engine::SphereCollider>();
  sphere.setRadius(m.radioPelota);
  sphere.setBounciness(0.6f);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.setMass(m.masaPelota);
  body.setDrag(m.dragPelota);
  body.setAngularDrag(m.angularDragPelota);
  // The ball starts kinematic, so gravity and contacts do not move it from its spot until
  // something releases it.
  body.setKinematic(true);
  ball.addComponent<engine::ConstantForce>();
  ball.addComponent<engine::BlobShadow>().radius = 0.18f;
  auto& pelota = ball.addComponent<PelotaEntreno>();
  pelota.factor = m.factor;
  pelota.impulso = m.impulso;
  pelota.factorAltura = m.factorAltura;
  return pelota;
}

// The ghost of the training ball, which finds it by its name.
void ghostBall(const MatchSceneData& m, PelotaEntreno& pelota) {
  // Starts exactly on the real ball and has the same radius, so it must be made after it. It has
  // its own layer, which the kicker ignores as well, and a kinematic body that physics does not
  // push.
  auto& ghost = placed("PelotaFantasma", pelota.transform().position(), 0);
  ghost.setTag(PelotaFantasma::kTag);
  ghost.setLayer(m.capaFantasma);
  ghost.addComponent<engine::SphereCollider>().setRadius(m.radioPelota);
  ghost.addComponent<engine::Rigidbody>().setKinematic(true);
  ghost.addComponent<PelotaFantasma>();
}

// "PlayerNoDebug": the kicker, and the runner of the stamina run along +z. His body copy is
// made under "posicionCuerpo" by the training manager; the state machine there drives it.
GameObject& kicker(const MatchSceneData& m, const TrainingSceneData& d) {
  // He stands at the start of the run, facing +z with yaw 0, and is the object the manager and the
  // ball both receive as their player.
  auto& player = placed("PlayerNoDebug", d.inicioCarrera, 0);
  player.setLayer(kCapaJugador);
  player.setTag("Player");
  auto& body = player.addComponent<engine::Rigidbody>();
  // Without gravity he stays at the height he was given. The body is not kinematic, so velocity
  // and forces still move him.
  body.setUseGravity(false);
  body.setMass(70);
  auto& shape = player.addComponent<engine::CapsuleCollider>();
  shape.setRadius(0.3f);
  shape.setHeight(1.7f);
  shape.setCenter({0, 0.95f, 0});
  // The scene looks this child up by name when it wires the manager, so the name here and the one
  // there must match.
  auto& holder = GameObject::create("posicionCuerpo", &player.transform());
  holder.addComponent<engine::Animator>().setController(kickerController(m));
  holder.addComponent<assets::figures::PoseRelay>();
  shadow("Shadow", player.transform(), 0.35f);
  shadow("Shadow (1)", player.transform(), 0.2f);
  return player;
}

// Creates the pass targets from the positions in the data and lists them, in the same order, in
// the placer it returns. Manager and ball must already exist, since each mate keeps a pointer to
// both.
ColocarAtacantesEntreno& passTargets(const TrainingSceneData& d, EntrenosManager& manager, PelotaEntreno& pelota) {
  auto& holder = GameObject::create("Companeros");
  auto& placer = holder.addComponent<ColocarAtacantesEntreno>();
  for (size_t i = 0; i < d.companeros.size(); ++i) {
    // Yaw 180 turns the mates toward -z, to face the ball's spot. The second one gets a different
    // skin from the other two.
    auto& mate = placed("Companero" + std::to_string(i), d.companeros[i], 180);
    auto& figure = buildFigure("CuerpoDelantero", mate, i == 1 ? "piel3" : "piel2");
    dropFigureShadow(figure);
    figure.addComponent<engine::Animator>().setController(passTargetController());
    mate.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& shape = mate.addComponent<engine::CapsuleCollider>();
    shape.setRadius(0.45f);
    shape.setHeight(1.85f);
    shape.setCenter({0, 0.93f, 0});
    // Two colliders on one object: the capsule is the solid body, and this trigger is the reach
    // within which a ball is noticed. With a radius of 7 the ball at its first spot, z -17, lies
    // outside all three: the middle mate at z -9 is 8 away, the others about 9.9 and 8.5.
    auto& reach = mate.addComponent<engine::SphereCollider>();
    reach.setRadius(d.alcanceCompanero);
    reach.setTrigger(true);
    auto& companero = mate.addComponent<CompanerosEntreno>();
    companero.entreno = &manager;
    companero.ball = &pelota;
    companero.speed = d.speed;
    companero.shadow1 = &shadow("Shadow", mate.transform(), 0.35f);
    companero.shadow2 = &shadow("Shadow (1)", mate.transform(), 0.2f);
    placer.companeros.push_back(&mate);
  }
  return placer;
}

// The finish line across the runner's lane: a white band, a flag post at each end, and the
// trigger the runner crosses.
GameObject& finishLine(const TrainingSceneData& d) {
  // The line lies across the runner's own x, so moving inicioCarrera sideways takes it along. From
  // z -44 to -12 the run is 32 long, and a width of 8 around x 16 covers x 12 to 20.
  auto& line = placed("Meta", {d.inicioCarrera.x, 0, d.metaZ}, 0);
  auto& trigger = line.addComponent<engine::BoxCollider>();
  // The box stands on the ground, 3 high and centred at 1.5, and being a trigger it reports the
  // runner without stopping him.
  trigger.setSize({d.anchoMeta, 3, 0.4f});
  trigger.setCenter({0, 1.5f, 0});
  trigger.setTrigger(true);
  line.addComponent<EntrenoDetection>();
  // Band and posts are children with scales of their own; scaling the line itself would stretch
  // the trigger too.
  auto& band = GameObject::create("Linea", &line.transform());
  // Raised by half its thickness, the band rests on the ground with its top 0.02 above it.
  band.transform().setLocalPosition({0, 0.01f, 0});
  band.transform().setLocalScale({d.anchoMeta, 0.02f, 0.3f});
  band.addComponent<engine::MeshRenderer>(
      engine::Mesh::cube(), std::vector<engine::MaterialPtr>{engine::Material::make("Meta", engine::Color::white())});
  // Each side is a fraction of the width: with 8, the posts stand at -4 and 4 from the middle, on
  // the trigger's edges.
  for (float side : {-0.5f, 0.5f}) {
    auto& post = GameObject::create("Poste", &line.transform());
    post.transform().setLocalPosition({side * d.anchoMeta, 0.9f, 0});
    post.transform().setLocalScale({0.1f, 1.8f, 0.1f});
    post.addComponent<engine::MeshRenderer>(
        engine::Mesh::cube(),
        std::vector<engine::MaterialPtr>{engine::Material::make("PosteMeta", engine::Color::bytes(245, 197, 66))});
  }
  return line;
}

// Makes the object that reads the swipes, under the tag it is looked up by. Ball and camera must
// exist first, because the shared match wiring takes both.
ShootGestureListenerEntreno& listener(const MatchSceneData& m, const GoalArea& area, PelotaEntreno& pelota,
                                      engine::Camera& camera) {
  auto& object = GameObject::create("ShootGestureListener");
  object.setTag(ShootGestureListenerEntreno::kTag);
  auto& shots = object.addComponent<ShootGestureListenerEntreno>();
  wireShotListener(shots, m, area, pelota.transform(), camera);
  return shots;
}

}  // namespace

// Builds everything in one pass. The order carries meaning: each step uses objects made by earlier
// ones, and pointers that would run both ways are filled in at the end.
void buildTrainingScene(engine::Scene&) {
  const MatchSceneData& m = matchSceneData();
  const TrainingSceneData& d = trainingSceneData();
  engine::PhysicsWorld& physics = engine::world().system<engine::PhysicsWorld>();
  // Contacts are ignored by pairs of layers, so this covers the ball and its ghost however often
  // they move. It holds only while the three objects keep the layers their helpers set.
  physics.ignoreLayerCollision(kCapaJugador, m.capaPelota);
  physics.ignoreLayerCollision(kCapaJugador, m.capaFantasma);

  const Stadium stadium = buildStadium(m);
  // Trainings are held by day at the small ground.
  stadium.campo3a->setActive(true);
  const GoalArea area = buildGoalArea(m);
  area.porteria->gameObject().setTag("porteria");
  // The goal line is found by name, so the goal area has to be built before this. It gets the same
  // detection component as the finish line; if no such object exists the step is skipped.
  if (GameObject* line = GameObject::find("LineaGol")) line->addComponent<EntrenoDetection>();

  // The manager is created first: it dresses the kicker before the ball looks for his
  // state machine.
  auto& managerObject = GameObject::create(EntrenosManager::kObjectName);
  SFXManager& sfx = buildPitchSounds();
  auto& controller = managerObject.addComponent<Controller>();
  controller.sfx = &sfx;
  auto& manager = managerObject.addComponent<EntrenosManager>();

  // The match's camera rig is reused and moved to the start of the run. Its rotation is cleared so
  // that the camera's local offset points along the world's axes: from x 16, z -44 the offset of
  // 0.7, 2.9, -5 gives about 16.7, 2.9, -49.
  GameObject& rig = *stadium.camera;
  rig.transform().setPosition(d.inicioCarrera);
  rig.transform().setEulerAngles({0, 0, 0});
  // The search includes inactive children. The result is used at once, so the rig must contain a
  // camera.
  engine::Camera& camera = *rig.getComponentInChildren<engine::Camera>(true);
  camera.transform().setLocalPosition(d.camaraLocal);
  camera.transform().setLocalEulerAngles({d.camaraInclinacion, 0, 0});
  PelotaEntreno& pelota = ball(m);
  ShootGestureListenerEntreno& shots = listener(m, area, pelota, camera);
  ghostBall(m, pelota);
  // The net reacts to the ball with the radius its collider has. A net without cloth is left as it
  // is.
  if (auto* cloth = stadium.clothNet->getComponent<engine::ClothNet>())
    cloth->addCollider(pelota.transform(), m.radioPelota);

  auto& follow = rig.addComponent<SpectacularCamEntreno>();
  follow.shootGestureListener = &shots;
  follow.positionTarget = &placed("ObjetivoCamara", d.objetivoCamara, 0).transform();
  follow.positionOffset = d.positionOffset;

  GameObject& player = kicker(m, d);
  const Keeper keeper = buildKeeper(m, area, pelota.transform());
  GameObject& goalkeeper = *keeper.keeper;
  ColocarAtacantesEntreno& placer = passTargets(d, manager, pelota);
  GameObject& meta = finishLine(d);
  (void)meta;

  // The ball was made before the camera follower, the kicker and the keeper, so it learns of them
  // here. The hand is found by bone name in the keeper's skeleton, which buildKeeper must have
  // made by now.
  pelota.spectacularCamera = &follow;
  pelota.player = &player;
  pelota.portero = goalkeeper.getComponent<GoalKeeper>();
  pelota.vueloPortero = goalkeeper.getComponent<GoalKeeperHorizontalFly>();
  pelota.ballTarget = keeper.marker;
  pelota.handBone = assets::figures::findBone(goalkeeper.transform(), "mixamorig:RightHand");
  pelota.centroArea = area.centroArea;

  // The manager is wired last for the same reason. It came first in the scene, before any of the
  // objects it directs.
  manager.player = &player;
  manager.cam = &rig;
  manager.posCuerpo = player.transform().find("posicionCuerpo");
  manager.pelota = &pelota;
  manager.portero = goalkeeper.getComponent<GoalKeeper>();
  manager.companeros = &placer;

  // The screen needs the manager. Its shot bar goes to both ball and listener, which thus work on
  // one and the same indicator.
  TrainingHud hud = buildTrainingHud(ui::canvas("CanvasEntreno"), manager, d);
  pelota.uiShoot = hud.uiShoot;
  shots.uiShoot = hud.uiShoot;
}

}  // namespace scenes
