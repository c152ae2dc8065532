/*
 * Assembles the goalkeeper, a hidden copy of him and the marker for the ball's crossing point, and
 * builds the state machines that drive both figures. buildKeeper makes the visible figure first,
 * then the marker and the copy, and adds the GoalKeeper components last because they point at all
 * of these. The keeper and the copy have separate animators: one plays the dive on the pitch, the
 * other gives hand positions to measure reach from. GoalKeeperLevel receives a pair of machines
 * for each level.
 */
#include "scenes/match/match_keeper.h"

#include <memory>
#include <string>

#include "assets/figures/footballer_figure.h"
#include "assets/figures/keeper_poser.h"
#include "engine/anim/animator.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/ball_target.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_clone.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/goal_keeper_level.h"
#include "match/goal_keeper_root_motion.h"
#include "match/hand_touch_gk.h"
#include "match/pelota.h"
#include "scenes/match/match_figures.h"
#include "scenes/match/match_goal_area.h"
#include "scenes/match/match_scene_data.h"

namespace scenes {

namespace {

using engine::AnimatorController;
using engine::Condition;
using engine::GameObject;
using engine::Vector3;

// Both machines declare the same parameters, so code can set one of these names on either
// animator. A parameter added for one is then present in the other too.
void keeperParameters(AnimatorController& c) {
  c.addFloat("direction", 0.5f).addFloat("distance").addFloat("height").addInt("move").addBool("hasBall");
}

// The figure in the keeper's kit, posed by the keeper's own poser.
void keeperFigure(GameObject& root) {
  assets::figures::buildFigureBody(root, {texture("Botas/negras"), texture("TexturasPortero/portero_azuloscuro1"),
                                          texture("Pieles/piel3"), texture("Dorsales/negro")});
  root.addComponent<assets::figures::KeeperPoser>();
}

// The search result is dereferenced at once, so name has to be a bone of the figure, and the
// figure has to be built before this is called.
engine::Transform& bone(GameObject& root, const char* name) {
  return *assets::figures::findBone(root.transform(), name);
}

// A capsule along a limb or the trunk, tagged as the keeper, so the ball meets the pose.
void limb(GameObject& root, const char* boneName, Vector3 center, float height, float radius) {
  auto& part = GameObject::create("CuerpoPortero", &bone(root, boneName));
  part.setTag("Goalkeeper");
  auto& shape = part.addComponent<engine::CapsuleCollider>();
  shape.setRadius(radius);
  shape.setHeight(height);
  shape.setCenter(center);
}

}  // namespace

engine::AnimatorControllerPtr keeperController(const MatchSceneData& d, int level) {
  auto c = std::make_shared<AnimatorController>("Portero" + std::to_string(level));
  keeperParameters(*c);
  c->addState("idle", 1.6f).loop();
  c->addState("move left", d.duracionPasoPortero).loop();
  c->addState("move right", d.duracionPasoPortero).loop();
  // The dive reaches its stretch as the ball arrives and holds it a moment; a weaker keeper
  // dives slower and gets there late.
  const float speed = d.velocidadEstiradaPorNivel[size_t(level)];
  // The state is made longer than the dive so that the stretch is complete partway through. For
  // example, a duracionEstirada of 0.6 and an estiradaCompleta of 0.75 give a 0.8 s state that
  // passes 75% at 0.6 s; at a speed of 0.5 it gets there at 1.2 s.
  const float dive = d.duracionEstirada / d.estiradaCompleta;
  c->addState("save", dive).speed(speed);
  c->addState("save center", dive).speed(speed);
  c->addState("post save", 1.5f).loop();
  c->addState("standup_noball", d.duracionLevantarse).event(1, "onAnimEnd_Idle");

  c->addTransition("idle", "post save").when("hasBall", Condition::If);
  c->addTransition("idle", "move left").when("move", Condition::Less, 0).blend(0.1f);
  c->addTransition("idle", "move right").when("move", Condition::Greater, 0).blend(0.1f);
  for (const char* step : {"move left", "move right"}) {
    c->addTransition(step, "post save").when("hasBall", Condition::If);
    c->addTransition(step, "idle").when("move", Condition::Equals, 0).blend(0.1f);
  }
  // move is negative for left, positive for right and 0 for standing, so a change of sign switches
  // the step directly, without passing through idle.
  c->addTransition("move left", "move right").when("move", Condition::Greater, 0);
  c->addTransition("move right", "move left").when("move", Condition::Less, 0);
  // No transition leads into the two dives, so they have to be started by name. Both leave at
  // their end: to post save with the ball, otherwise to standup_noball. That second exit has no
  // condition and would also fit with the ball, so the conditional one is listed ahead of it.
  for (const char* dive : {"save", "save center"}) {
    c->addTransition(dive, "post save").when("hasBall", Condition::If).exitTime(1).blend(0.15f);
    c->addTransition(dive, "standup_noball").exitTime(1);
  }
  c->addTransition("standup_noball", "idle").exitTime(1).blend(0.15f);
  c->addTransition("post save", "idle").when("hasBall", Condition::IfNot).blend(0.2f);
  return c;
}

// level goes only into the controller's name: the copy's dive has the same length and speed at
// each level, unlike the keeper's.
engine::AnimatorControllerPtr keeperCopyController(const MatchSceneData& d, int level) {
  // The copy holds the dive's stretch for the marker's side and height, so its hands show
  // how far the keeper reaches without moving; its one state's length is the dive's.
  auto c = std::make_shared<AnimatorController>("PorteroClon" + std::to_string(level));
  keeperParameters(*c);
  c->addState(GoalKeeper::kDiveState, d.duracionEstirada);
  return c;
}

Keeper buildKeeper(const MatchSceneData& d, const GoalArea& area, engine::Transform& ball) {
  auto& keeper = GameObject::create("Porteraso");
  keeper.transform().setPosition({0, 0, -0.5f});
  keeper.transform().setEulerAngles({0, 180, 0});
  keeperFigure(keeper);
  keeper.transform().find(assets::figures::kBodyRenderer)->gameObject().setName("portero_mesh");
  keeper.addComponent<engine::BlobShadow>();
  auto& animator = keeper.addComponent<engine::Animator>();
  animator.setController(keeperController(d, 0));
  animator.setApplyRootMotion(true);
  keeper.addComponent<engine::Rigidbody>().setKinematic(true);
  limb(keeper, "mixamorig:Spine", {0, 0.22f, 0}, 0.75f, 0.2f);
  limb(keeper, "mixamorig:LeftUpLeg", {0, -0.42f, 0}, 0.9f, 0.11f);
  limb(keeper, "mixamorig:RightUpLeg", {0, -0.42f, 0}, 0.9f, 0.11f);
  limb(keeper, "mixamorig:LeftArm", {0, -0.26f, 0}, 0.62f, 0.09f);
  limb(keeper, "mixamorig:RightArm", {0, -0.26f, 0}, 0.62f, 0.09f);

  // The marker and the plane it is kept on: across the goal's mouth where the keeper
  // stands, so the hands reach for the ball where it passes him; its normal toward the net.
  auto& markerObject = GameObject::create("Ball_intersection");
  markerObject.transform().setPosition(area.porteria ? area.porteria->position() : Vector3{});
  auto& endPoint = GameObject::create("PuntoFinal");
  endPoint.transform().setPosition(markerObject.transform().position() + Vector3{0, 0, d.planoPortero});
  // The quarter turn about x brings the object's up axis onto the world's z axis, which makes that
  // axis the plane's normal.
  endPoint.transform().setEulerAngles({90, 0, 0});
  auto& marker = markerObject.addComponent<BallTarget>();
  marker._ball = &ball;
  marker._ballTarget = &markerObject.transform();
  marker._ballTargetPrevious = &GameObject::create("Ball_previous").transform();
  marker._endPoint = &endPoint.transform();

  // The hidden copy, under the pitch, with its own machine and hand points.
  auto& copy = GameObject::create("PorteroClon");
  copy.transform().setPosition(d.copiaPortero);
  copy.transform().setEulerAngles({0, 180, 0});
  keeperFigure(copy);
  // Only the renderers are switched off. The object stays active, so its animator can still pose
  // the bones whose hand positions are read.
  for (engine::Renderer* r : copy.getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(false);
  auto& copyAnimator = copy.addComponent<engine::Animator>();
  copyAnimator.setController(keeperCopyController(d, 0));
  auto& clone = copy.addComponent<GoalKeeperClone>();
  clone._pointLeft = &bone(copy, "mixamorig:LeftHand");
  clone._pointRight = &bone(copy, "mixamorig:RightHand");

  auto& portero = keeper.addComponent<GoalKeeper>();
  portero._ball = &ball;
  portero._ballTarget = &markerObject.transform();
  // This is the copy's animator, not the keeper's own.
  portero._animatorSave = &copyAnimator;
  portero.paloIzq = area.paloIzq;
  portero.paloDer = area.paloDer;
  portero.freeHitWeight = d.pesoAlcance;
  portero.distanceWeight = d.pesoAlcancePorDistancia;
  portero.postSaveWeight = engine::AnimationCurve::constant(0, 1, 0);
  // Each hand gets two spheres: a solid glove, tagged like the limbs so the ball bounces off it,
  // and an untagged trigger that reports touches through HandTouchGK. The trigger needs the
  // GoalKeeper, so this loop has to follow the line that adds it.
  for (const char* hand : {"mixamorig:LeftHand", "mixamorig:RightHand"}) {
    auto& palm = GameObject::create("CuerpoPortero", &bone(keeper, hand));
    palm.setTag("Goalkeeper");
    auto& glove = palm.addComponent<engine::SphereCollider>();
    glove.setRadius(0.1f);
    glove.setCenter({0, -0.06f, 0});
    auto& touch = GameObject::create("ManoPortero", &bone(keeper, hand));
    auto& zone = touch.addComponent<engine::SphereCollider>();
    zone.setRadius(0.14f);
    zone.setTrigger(true);
    touch.addComponent<HandTouchGK>().portero = &portero;
  }

  auto& vuelo = keeper.addComponent<GoalKeeperHorizontalFly>();
  vuelo._gkClone = &clone;
  vuelo._curve = d.curvaEstirada;
  auto& level = keeper.addComponent<GoalKeeperLevel>();
  level._animator = &animator;
  level._animatorClone = &copyAnimator;
  // i also indexes velocidadEstiradaPorNivel inside keeperController, so raising kLevels needs a
  // speed for each new level. The level 0 machines set earlier give both animators something to
  // run before a level is applied.
  for (int i = 0; i < GoalKeeperLevel::kLevels; ++i) {
    level._animatorControllers[size_t(i)] = keeperController(d, i);
    level._animatorControllerClones[size_t(i)] = keeperCopyController(d, i);
  }
  keeper.addComponent<GoalKeeperRootMotion>();
  return {&keeper, &marker};
}

}  // namespace scenes
