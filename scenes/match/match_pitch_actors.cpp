/*
 * Creates what moves or watches on the pitch: the real ball, its ghost, the animated copy, the
 * footballer, the celebration camera and the shot listener, with the squads and keeper coming from
 * their own builders. buildPitchActors makes the ball first, since nearly everything else points
 * at it, and fills in the ball's own links last, once the camera controller, footballer and keeper
 * exist. The real ball and the animated copy are separate objects with separate renderers. The
 * results go back to the caller in PitchActors.
 */
#include "scenes/match/match_pitch_actors.h"

#include <string>

#include "assets/figures/ball_paths.h"
#include "assets/figures/footballer_figure.h"
#include "engine/anim/animator.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/animation_events.h"
#include "match/ball_animation_events.h"
#include "match/ball_target.h"
#include "match/colocar_jugadores_campo.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/jugador_mover.h"
#include "match/loock_at_script.h"
#include "match/pelota.h"
#include "match/pelota_fantasma.h"
#include "match/shoot_gesture_listener.h"
#include "match/spectacular_camera_controller.h"
#include "scenes/match/match_animations.h"
#include "scenes/match/match_goal_area.h"
#include "scenes/match/match_keeper.h"
#include "scenes/match/match_figures.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_squads.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// at is relative to the parent, so the mark moves and turns with it.
engine::Transform& localMark(const std::string& name, GameObject& parent, Vector3 at) {
  auto& object = GameObject::create(name, &parent.transform());
  object.transform().setLocalPosition(at);
  return object.transform();
}

// A ball's look: a white sphere as wide as the ball.
engine::MeshRenderer& ballModel(const std::string& name, GameObject& holder, const MatchSceneData& d) {
  auto& model = GameObject::create(name, &holder.transform());
  // The scale is the diameter, which fits a sphere mesh one unit across: a radius of 0.11 gives a
  // scale of 0.22. The look then matches the collider, which uses the same radius.
  model.transform().setLocalScale(Vector3::one() * (2 * d.radioPelota));
  return model.addComponent<engine::MeshRenderer>(
      engine::Mesh::sphere(14, 10),
      std::vector<engine::MaterialPtr>{engine::Material::make("Balon", engine::Color::white())});
}

struct Ball {
  Pelota* pelota;
  engine::MeshRenderer* model;
};

Ball ball(const MatchSceneData& d, const GoalArea& area) {
  auto& ball = placed("BallGuapa", {d.penalty.x, 0.13f, d.penalty.z}, 0);
  ball.setTag("Ball");
  ball.setLayer(d.capaPelota);
  engine::MeshRenderer& model = ballModel("Modelo", ball, d);
  auto& sphere = ball.addComponent<engine::SphereCollider>();
  sphere.setRadius(d.radioPelota);
  sphere.setBounciness(0.6f);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.setMass(d.masaPelota);
  body.setDrag(d.dragPelota);
  body.setAngularDrag(d.angularDragPelota);
  // A kinematic body ignores forces, so the ball rests on its spot until this is switched off.
  body.setKinematic(true);
  ball.addComponent<engine::ConstantForce>();
  ball.addComponent<engine::BlobShadow>().radius = 0.18f;
  auto& pelota = ball.addComponent<Pelota>();
  pelota.factor = d.factor;
  pelota.impulso = d.impulso;
  pelota.factorAltura = d.factorAltura;
  pelota.fuerzaDribble = d.fuerzaDribble;
  pelota.tiempoMaximoAnimacion = d.tiempoMaximoAnimacion;
  pelota.penalty = area.penalty;
  pelota.centroArea = area.centroArea;
  pelota.cornerIzq = area.cornerIzq;
  pelota.cornerDer = area.cornerDer;
  pelota.porteria = area.porteria;
  return {&pelota, &model};
}

// The ghost starts where the ball is and has the same radius, so it meets the goal's colliders as
// the ball would. Its own tag and layer let contacts tell the two apart.
GameObject& ghostBall(const MatchSceneData& d, Pelota& pelota) {
  auto& ghost = placed("PelotaFantasma", pelota.transform().position(), 0);
  ghost.setTag(PelotaFantasma::kTag);
  ghost.setLayer(d.capaFantasma);
  ghost.addComponent<engine::SphereCollider>().setRadius(d.radioPelota);
  ghost.addComponent<engine::Rigidbody>().setKinematic(true);
  ghost.addComponent<PelotaFantasma>().pelota = &pelota;
  return ghost;
}

// The copy of the ball that the chest controls and the bicycle kick move along their paths.
engine::Animator& animatedBall(const MatchSceneData& d, engine::MeshRenderer& realBall) {
  auto& ghost = GameObject::create("PlayerGhost");
  // The model has to stay the first child: buildPitchActors takes child(0) of this object as the
  // camera controller's fakeBall.
  engine::MeshRenderer& copy = ballModel("Pelotilla", ghost, d);
  auto& animator = ghost.addComponent<engine::Animator>();
  animator.setController(animatedBallController(d));
  ghost.addComponent<assets::figures::BallPathPoser>();
  auto& events = ghost.addComponent<BallAnimationEvents>();
  events.trueBallRenderer = &realBall;
  events.fakeBallRenderer = &copy;
  return animator;
}

JugadorMover& footballer(const MatchSceneData& d, const GoalArea& area, PitchActors& actors, Pelota& pelota,
                         SpectacularCameraController& rig, engine::Camera& celebration) {
  const Vector3 b = pelota.transform().position();
  // The footballer starts straight behind the ball, at the same x and back along z by
  // lejaniaPenalty.z, with his feet at height 0. The animator goes on the body and the mover on
  // its parent, so the clips pose the figure while the mover places the whole.
  actors.player = &placed("PlayerNoDebug", {b.x, 0, b.z - d.lejaniaPenalty.z}, 0);
  actors.body = &figure("Cuerpo", *actors.player, "piel1");
  auto& animator = actors.body->addComponent<engine::Animator>();
  animator.setController(footballerController(d));
  actors.relevos = &actors.body->addComponent<AnimationEvents>();
  actors.posCuerpo = &GameObject::create("PosCuerpo", &actors.player->transform()).transform();

  auto& mover = actors.player->addComponent<JugadorMover>();
  mover.pelotaTransform = &pelota.transform();
  mover.celebracion = &celebration;
  mover.cam = &rig;
  mover.velocidad = d.velocidad;
  mover.camSpeed = d.camSpeed;
  mover.lejaniaBalonMovimientos = {d.lejaniaPenalty};
  mover.beginPenalFinalPos = d.beginPenalFinalPos;
  mover.penalFinalPos = d.penalFinalPos;
  // The free kick and corner marks are children of the ball, so they are at the right distance
  // wherever the ball is placed for a play. The celebration points are fixed marks from the goal
  // area instead.
  GameObject& ballObject = pelota.gameObject();
  mover.faltaPos = &localMark("FaltaPos", ballObject, d.faltaPos);
  mover.faltaPosFinal = &localMark("FaltaPosFinal", ballObject, d.faltaPosFinal);
  mover.cornerPos = &localMark("CornerPos", ballObject, d.cornerPos);
  mover.cornerPosFinal = &localMark("CornerPosFinal", ballObject, d.cornerPosFinal);
  mover.celebracionIzq = area.celebracionIzq;
  mover.celebracionDer = area.celebracionDer;
  return mover;
}

engine::Camera& celebrationCamera(const MatchSceneData& d) {
  auto& object = GameObject::create("CamaraCelebracion");
  auto& camera = object.addComponent<engine::Camera>();
  camera.fieldOfView = d.campoVisionCelebracion;
  camera.nearClip = 0.2f;
  camera.farClip = 500;
  camera.clearColor = engine::Color::bytes(20, 30, 50);
  auto& aim = object.addComponent<LoockAtScript>();
  aim.velocidadCorrecion = d.velocidadCorrecion;
  aim.limiteAltura = d.limiteAltura;
  // Switched off so that the match camera keeps the screen until the celebration; the mover holds
  // the camera through its celebracion field.
  object.setActive(false);
  return camera;
}

ShootGestureListener& listener(const MatchSceneData& d, const GoalArea& area, Pelota& pelota, engine::Camera& camera) {
  auto& object = GameObject::create("ShootGestureListener");
  object.setTag(ShootGestureListener::kTag);
  auto& shots = object.addComponent<ShootGestureListener>();
  wireShotListener(shots, d, area, pelota.transform(), camera);
  return shots;
}

}  // namespace

PitchActors buildPitchActors(const MatchSceneData& d, const GoalArea& area, GameObject& cameraRig) {
  PitchActors actors;
  // The search includes inactive children and its result is dereferenced at once, so the rig must
  // already hold a camera.
  engine::Camera& matchCamera = *cameraRig.getComponentInChildren<engine::Camera>(true);
  const Ball real = ball(d, area);
  Pelota& pelota = *real.pelota;
  actors.pelota = &pelota;
  actors.listener = &listener(d, area, pelota, matchCamera);
  ghostBall(d, pelota);
  engine::Animator& copy = animatedBall(d, *real.model);

  auto& rig = cameraRig.addComponent<SpectacularCameraController>();
  rig.shootGestureListener = actors.listener;
  rig.lookAtTarget = &pelota.transform();
  rig.fakeBall = copy.transform().child(0);
  rig.positionTarget = &cameraRig.transform();
  rig.positionOffset = d.derivaCamara;

  JugadorMover& mover = footballer(d, area, actors, pelota, rig, celebrationCamera(d));
  // The mover and the ball share this one animator, so both act on the same copy.
  mover.pelotaAnim = &copy;
  actors.jugadores = &buildSquads(d, area, pelota);

  const Keeper keeper = buildKeeper(d, area, pelota.transform());
  GameObject& goalkeeper = *keeper.keeper;

  // These links close the circle: the rig, the footballer and the keeper were built from the ball,
  // so the ball can point back at them only now. actors.player is filled in by footballer, which
  // therefore has to run before this block.
  pelota.spectacularCamera = &rig;
  pelota.player = actors.player;
  pelota.pelotaAnim = &copy;
  pelota.portero = goalkeeper.getComponent<GoalKeeper>();
  pelota.vueloPortero = goalkeeper.getComponent<GoalKeeperHorizontalFly>();
  pelota.ballTarget = keeper.marker;
  pelota.handBone = assets::figures::findBone(goalkeeper.transform(), "mixamorig:RightHand");

  return actors;
}

// Offers the squad-independent figure helper to callers outside, so they get the same body as the
// footballer's.
GameObject& buildFigure(const std::string& name, GameObject& holder, const std::string& skin) {
  return figure(name, holder, skin);
}

engine::MeshRenderer& buildBallModel(const std::string& name, GameObject& holder, const MatchSceneData& d) {
  return ballModel(name, holder, d);
}

// Used for the match's own listener and open to other callers, which bring their own listener,
// ball and camera. The one camera both projects the swipe and draws the trail, so the ribbon stays
// under the finger. The goal mark serves as goal and ground reference alike. The ribbon tapers to
// nothing, since its end width is 0.
void wireShotListener(ShootGestureListener& shots, const MatchSceneData& d, const GoalArea& area,
                      engine::Transform& ball, engine::Camera& camera) {
  auto& trail = GameObject::create("RastroDedo");
  auto& ribbon = trail.addComponent<engine::TrailRenderer>();
  ribbon.startWidth = d.anchoRastro;
  ribbon.endWidth = 0;
  ribbon.time = d.tiempoRastro;
  ribbon.minVertexDistance = 0.002f;
  ribbon.startColor = {1, 1, 1, 0.85f};
  ribbon.setSharedMaterials({engine::Material::effect("Rastro")});
  shots.projectingCamera = &camera;
  shots.trailCamera = &camera;
  shots.trailObject = &trail;
  shots.goalPosition = area.porteria;
  shots.areaPosition = area.centroArea;
  shots.groundPosition = area.porteria;
  shots.pelota = &ball;
  shots.porteria = area.porteria;
}

}  // namespace scenes
