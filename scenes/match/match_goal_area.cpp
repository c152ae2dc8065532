/*
 * Builds the fixed colliders around the goal and the named points the match aims at. The goal's
 * mouth lies at z = 0, with the net at positive z and the pitch at negative z. Layer rules decide
 * what the goal line and the out-of-play volumes meet, while the net sits on a layer of its own.
 * buildGoalArea returns only the points; the colliders stay in the scene, where their tags, layers
 * and components identify them.
 */
#include "scenes/match/match_goal_area.h"

#include <string>

#include "assets/textures/pitch_texture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/gol_detection.h"
#include "match/red_frenador.h"
#include "scenes/match/match_scene_data.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// Out-of-play volumes reach this far beyond the pitch.
constexpr float kFar = 70, kHigh = 40;

// An empty object that only marks a position. The scene owns it, and GoalArea merely points at its
// transform.
engine::Transform& mark(const std::string& name, Vector3 at) {
  auto& object = GameObject::create(name);
  object.transform().setPosition(at);
  return object.transform();
}

// A box between two corners.
engine::BoxCollider& block(const std::string& name, engine::Transform* parent, Vector3 low, Vector3 high, int layer) {
  // Centre and size come from the corners, so low must be the smaller on each axis or the size
  // turns negative. Corners 0 and 4 on an axis give centre 2 and size 4.
  auto& object = GameObject::create(name, parent);
  object.transform().setPosition((low + high) * 0.5f);
  object.setLayer(layer);
  auto& box = object.addComponent<engine::BoxCollider>();
  box.setSize(high - low);
  return box;
}

// Makes capaFantasma meet only the goal line and the out-of-play volumes, and makes those two meet
// nothing but capaFantasma.
void layers(const MatchSceneData& d) {
  engine::PhysicsWorld& physics = engine::world().system<engine::PhysicsWorld>();
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    // The third argument is true for ignore, so it is false just for the two layers that must
    // still be met.
    physics.ignoreLayerCollision(d.capaFantasma, layer, layer != d.capaLineaGol && layer != d.capaFuera);
    // Without this skip, the two calls below would switch off the very pairs with capaFantasma
    // that have to stay on.
    if (layer == d.capaFantasma) continue;
    physics.ignoreLayerCollision(d.capaLineaGol, layer);
    physics.ignoreLayerCollision(d.capaFuera, layer);
  }
}

void ground() {
  auto& suelo = GameObject::create("Suelo");
  suelo.setTag("ground");
  // Half the box's height below zero, so its top face is exactly y = 0.
  suelo.transform().setPosition({0, -0.5f, -20});
  auto& box = suelo.addComponent<engine::BoxCollider>();
  box.setSize({160, 1, 160});
  box.setFriction(0.7f);
}

// Fills the mouth between the posts and under the bar, starting lineaGolFrente behind z = 0, so
// that touching it means being that far over the line.
void goalLine(const MatchSceneData& d) {
  const float hw = d.porteriaMedioAncho, h = d.porteriaAlto;
  engine::BoxCollider& line = block("LineaGol", nullptr, {-hw, 0, d.lineaGolFrente},
                                    {hw, h, d.lineaGolFrente + d.lineaGolGrosor}, d.capaLineaGol);
  line.gameObject().addComponent<GolDetection>();
}

// The net's walls always stop the ball, from inside and out. Inside the goal, each part's
// trigger brakes a ball coming in and, while the ball is in it, closes the goal's mouth behind
// it; the back one fills the whole goal, so that no ball is inside without being in it.
void net(const MatchSceneData& d) {
  // The walls stand outside the goal's inner measures, with their inner faces at hw, h and depth.
  // The back wall is wider and taller by the net's thickness, which closes the corners where the
  // others end.
  const float hw = d.porteriaMedioAncho, h = d.porteriaAlto, depth = d.porteriaFondo, t = d.redGrosor;
  // The zones start 0.2 behind the mouth, while the lids end at z = 0, so a ball entering a zone
  // has already moved past the lid's place.
  const float mouth = 0.2f;
  auto& red = GameObject::create("RedFisica");
  engine::Transform* parent = &red.transform();
  for (auto [name, low, high] :
       {std::tuple{"RedFondoMuro", Vector3{-hw - t, 0, depth}, Vector3{hw + t, h + t, depth + t}},
        {"RedIzquierdaMuro", Vector3{-hw - t, 0, 0}, Vector3{-hw, h, depth}},
        {"RedDerechaMuro", Vector3{hw, 0, 0}, Vector3{hw + t, h, depth}},
        {"RedTechoMuro", Vector3{-hw, h, 0}, Vector3{hw, h + t, depth}}}) {
    engine::BoxCollider& wall = block(name, parent, low, high, d.capaRed);
    wall.setFriction(1);
  }
  using Part = RedFrenador::NET_POS;
  // How far the side and top zones reach in from their walls. They overlap the back zone, so a
  // ball near a side can be in several at once.
  const float side = d.frenoRedLado;
  for (auto [part, name, low, high] :
       {std::tuple{Part::BACK, "RedFondo", Vector3{-hw, 0, mouth}, Vector3{hw, h, depth}},
        {Part::LEFT, "RedIzquierda", Vector3{-hw, 0, mouth}, Vector3{-hw + side, h, depth}},
        {Part::RIGHT, "RedDerecha", Vector3{hw - side, 0, mouth}, Vector3{hw, h, depth}},
        {Part::TOP, "RedTecho", Vector3{-hw, h - side, mouth}, Vector3{hw, h, depth}}}) {
    engine::BoxCollider& zone = block(name, parent, low, high, d.capaRed);
    zone.setTrigger(true);
    auto& brake = zone.gameObject().addComponent<RedFrenador>();
    brake.netPosition = part;
    // Each zone has its own solid lid over the full mouth, and its brake lists only that one, so
    // no brake handles another's lid.
    engine::BoxCollider& lid =
        block(std::string(name) + "Cierre", &zone.transform(), {-hw, 0, -0.1f}, {hw, h, 0}, d.capaRed);
    brake.ghostColliders.push_back(&lid);
  }
}

void outOfPlay(const MatchSceneData& d) {
  // The volumes leave a hole the shape of the goal: two outside the posts, one above the bar and
  // one behind the net. The last keeps 0.3 off the back wall's outer face.
  const float post = d.porteriaMedioAncho + d.paloGrosor, front = d.lineaGolFrente;
  const float bar = d.porteriaAlto + d.paloGrosor, behind = d.porteriaFondo + d.redGrosor + 0.3f;
  // A whole ball over a touchline, as over the goal line.
  const float touch = assets::textures::kPitchHalfWidth + front;
  auto& fuera = GameObject::create("Fuera");
  // Volumes start at y = -1, below the ground's surface, to leave no slit under a rolling ball.
  // The touchline ones end at front, where those behind the goal line begin, so the corners have
  // no gap.
  for (auto [name, low, high] :
       {std::tuple{"FueraFondoIzquierda", Vector3{-kFar, -1, front}, Vector3{-post, kHigh, kFar}},
        {"FueraFondoDerecha", Vector3{post, -1, front}, Vector3{kFar, kHigh, kFar}},
        {"FueraLarguero", Vector3{-post, bar, front}, Vector3{post, kHigh, kFar}},
        {"FueraDetras", Vector3{-post, -1, behind}, Vector3{post, bar, kFar}},
        {"FueraBandaIzquierda", Vector3{-kFar - touch, -1, -kFar}, Vector3{-touch, kHigh, front}},
        {"FueraBandaDerecha", Vector3{touch, -1, -kFar}, Vector3{touch + kFar, kHigh, front}}})
    block(name, &fuera.transform(), low, high, d.capaFuera).gameObject().setTag("Fuera");
}

}  // namespace

GoalArea buildGoalArea(const MatchSceneData& d) {
  layers(d);
  ground();
  goalLine(d);
  net(d);
  outOfPlay(d);
  // Each point is taken straight from the scene data, so moving one means changing MatchSceneData,
  // not this code.
  GoalArea area;
  area.penalty = &mark("PuntoPenalty", d.penalty);
  area.centroArea = &mark("CentroArea", d.centroArea);
  area.cornerIzq = &mark("CornerIzq", d.cornerIzq);
  area.cornerDer = &mark("CornerDer", d.cornerDer);
  area.porteria = &mark("CentroPorteria", d.porteria);
  area.paloIzq = &mark("PaloIzq", d.paloIzq);
  area.paloDer = &mark("PaloDer", d.paloDer);
  area.celebracionIzq = &mark("CelebracionIzq", d.celebracionIzq);
  area.celebracionDer = &mark("CelebracionDer", d.celebracionDer);
  return area;
}

}  // namespace scenes
