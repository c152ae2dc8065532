/*
 * Creates the teammates, the defenders and the free-kick wall, and wires them to the ball, the
 * goal and the play set-up. Each player gets a root object with a figure, a trigger zone and
 * separate colliders for parts of the body, so that a touch can be told apart by the part it
 * meets. The set-up component is created first, and the lists it works through are filled as the
 * players are built. The wall comes last and is handed both to the set-up and to the ball. Players
 * of one kind are given the same controller.
 */
#include "scenes/match/match_squads.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/atacante_animation_events.h"
#include "match/barrera_animation_events.h"
#include "match/barrera_animations.h"
#include "match/colocar_jugadores_campo.h"
#include "match/companero_atacante.h"
#include "match/companero_cabeza.h"
#include "match/companero_cuerpo.h"
#include "match/companero_pies.h"
#include "match/cuerpo_defensa.h"
#include "match/defensa.h"
#include "match/logica_barrera.h"
#include "match/pelota.h"
#include "match/piernas_defensas.h"
#include "scenes/match/match_figures.h"
#include "scenes/match/match_goal_area.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_squad_animations.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// Neighbours stand 0.6 m apart and each capsule is 0.56 m wide, which leaves a gap of 4 cm, far
// too narrow for the ball's 0.22 m.
constexpr int kWallMembers = 4;
constexpr float kWallSpacing = 0.6f;

// Attackers face the goal, defenders the play, until the first play lays them out.
constexpr std::array<Vector3, 3> kTeammates = {{{-7, 0, -10}, {4.5f, 0, -6.5f}, {10, 0, -13}}};
constexpr std::array<Vector3, 4> kDefenders = {{{-4, 0, -7}, {1.5f, 0, -5}, {6.5f, 0, -8.5f}, {-1, 0, -12.5f}}};

engine::CapsuleCollider& capsule(GameObject& on, Vector3 center, float height, float radius) {
  auto& shape = on.addComponent<engine::CapsuleCollider>();
  shape.setCenter(center);
  shape.setHeight(height);
  shape.setRadius(radius);
  return shape;
}

// Serves two uses: a trigger sphere only notices the ball, while one with the flag off is a body
// the ball bounces off.
engine::SphereCollider& sphere(GameObject& on, Vector3 center, float radius, bool trigger) {
  auto& shape = on.addComponent<engine::SphereCollider>();
  shape.setCenter(center);
  shape.setRadius(radius);
  shape.setTrigger(trigger);
  return shape;
}

// An empty object with no parent, so the position is in world space.
engine::Transform& mark(const std::string& name, Vector3 at) {
  auto& object = GameObject::create(name);
  object.transform().setPosition(at);
  return object.transform();
}

// Across the goal's mouth, on a layer of its own that meets nothing: only the teammates' ray
// looks for it.
void goalReference(const MatchSceneData& d, const GoalArea& area) {
  // The name is the constant CompaneroAtacante declares, so a rename there carries over here.
  // Without a goal transform the box is placed as if the goal stood at the origin.
  auto& reference = GameObject::create(CompaneroAtacante::kGoalReference);
  reference.setLayer(d.capaReferencia);
  reference.transform().setPosition((area.porteria ? area.porteria->position() : Vector3{}) +
                                    Vector3{0, d.porteriaAlto / 2, 0.3f});
  // Centred half the goal's height up, the box spans the mouth from the ground to the bar: 7.32 m
  // wide, 2.44 m high, and from 0.2 to 0.4 m behind the goal's position.
  auto& box = reference.addComponent<engine::BoxCollider>();
  box.setSize({2 * d.porteriaMedioAncho, d.porteriaAlto, 0.2f});
  box.setTrigger(true);
  auto& physics = engine::world().system<engine::PhysicsWorld>();
  // The loop covers the layer's own number too. A layer left out would let its objects set off
  // this trigger.
  for (int layer = 0; layer < engine::kLayerCount; ++layer) physics.ignoreLayerCollision(d.capaReferencia, layer);
}

// Builds one teammate from the root down. The parts come before the CompaneroAtacante and the
// relay, since the relay needs pointers to both the player and his feet. The three aim points are
// shared by the whole squad.
CompaneroAtacante& teammate(const MatchSceneData& d, const GoalArea& area, Pelota& ball, size_t i,
                            const engine::AnimatorControllerPtr& clips, engine::Transform& left,
                            engine::Transform& right, engine::Transform& centre) {
  auto& mate = placed("Delantero" + std::to_string(i), kTeammates[i], 0);
  GameObject& model = figure("CuerpoDelantero", mate, i == 1 ? "piel3" : "piel2");
  auto& animator = model.addComponent<engine::Animator>();
  animator.setController(clips);
  // The centre is 1 m up, so at ground level the 3.5 m zone reaches about 3.35 m from the player.
  sphere(mate, {0, 1, 0}, d.zonaCompanero, true);

  auto& feet = GameObject::create("Pies", &mate.transform());
  // The feet cover heights 0 to 0.6 m, the body 0.65 to 1.35 m and the head 1.52 to 1.84 m. The
  // gaps between them are smaller than the ball, so it cannot slip through.
  capsule(feet, {0, 0.3f, 0.12f}, 0.6f, 0.22f);
  auto& pies = feet.addComponent<CompaneroPies>();
  pies.dechute = &ball;
  pies.porteria = area.porteria;
  auto& body = GameObject::create("Cuerpo", &mate.transform());
  capsule(body, {0, 1.0f, 0}, 0.7f, 0.24f);
  auto& cuerpo = body.addComponent<CompaneroCuerpo>();
  cuerpo.pelota = &ball;
  cuerpo.porteria = area.porteria;
  auto& head = GameObject::create("Cabeza", &mate.transform());
  head.transform().setLocalPosition({0, 1.68f, 0});
  // Two spheres on one object: the small one is the solid head, the large one the trigger for
  // balls within heading reach.
  sphere(head, {}, 0.16f, false);
  sphere(head, {}, d.alcanceCabeza, true);
  head.addComponent<CompaneroCabeza>().porteria = area.porteria;

  auto& companero = mate.addComponent<CompaneroAtacante>();
  companero.bola = &ball.transform();
  companero.target = &centre;
  companero.target2 = &left;
  companero.target3 = &right;
  companero.animAtac = &animator;
  // A bit mask, not a layer number: layer 14 becomes 1 << 14 = 16384. It must name the layer
  // goalReference() puts its box on.
  companero.capasReferencia = 1u << d.capaReferencia;
  // The relay sits on the model, beside the Animator whose clips raise the events.
  auto& relay = model.addComponent<AtacanteAnimationEvents>();
  relay.at = &companero;
  relay.pies = &pies;
  return companero;
}

Defensa& defender(const MatchSceneData& d, Pelota& ball, size_t i, const engine::AnimatorControllerPtr& clips) {
  auto& object = placed("Defensa" + std::to_string(i), kDefenders[i], 180);
  GameObject& model = figure("CuerpoDefensa", object, i == 2 ? "piel4" : "piel1");
  // The defenders' clips raise no events, so no relay is added here.
  model.addComponent<engine::Animator>().setController(clips);
  sphere(object, {0, 1, 0}, d.zonaDefensa, true);
  auto& defensa = object.addComponent<Defensa>();
  defensa.pelota = &ball.gameObject();
  defensa.speed = d.velocidadMarcaje;
  auto& body = GameObject::create("Cuerpo", &object.transform());
  // The body spans 0.825 to 1.675 m and overlaps the top of the legs, which end at 0.9 m, so there
  // is no gap at the hips.
  capsule(body, {0, 1.25f, 0}, 0.85f, 0.26f);
  body.addComponent<CuerpoDefensa>();
  auto& legs = GameObject::create("Piernas", &object.transform());
  capsule(legs, {0, 0.45f, 0}, 0.9f, 0.22f);
  legs.addComponent<PiernasDefensas>();
  return defensa;
}

}  // namespace

// Call it once the ball and the goal area exist: the players keep pointers to them, so both must
// live as long as the squads do.
ColocarJugadoresCampo& buildSquads(const MatchSceneData& d, const GoalArea& area, Pelota& pelota) {
  auto& defensas = GameObject::create("Defensas");
  auto& jugadores = defensas.addComponent<ColocarJugadoresCampo>();
  jugadores.ball = &pelota.transform();
  jugadores.centroArea = area.centroArea;
  jugadores.porteria = area.porteria;

  goalReference(d, area);
  engine::Transform& left = mark("ObjetivoIzq", d.objetivoIzq);
  engine::Transform& right = mark("ObjetivoDer", d.objetivoDer);
  engine::Transform& centre = mark("ObjetivoCentro", d.objetivoCentro);
  const engine::AnimatorControllerPtr mateClips = teammateController(d);
  // The array's size sets the number of players, and a player's place in the list matches the
  // number in his name.
  for (size_t i = 0; i < kTeammates.size(); ++i)
    jugadores.companeros.push_back(&teammate(d, area, pelota, i, mateClips, left, right, centre));
  const engine::AnimatorControllerPtr defenderClips = defenderController(d);
  for (size_t i = 0; i < kDefenders.size(); ++i) jugadores.defensas.push_back(&defender(d, pelota, i, defenderClips));

  // The wall's members stop the ball by their bodies alone.
  auto& wall = placed("Barrera", ColocarJugadoresCampo::kBarreraFuera, 180);
  auto& logic = wall.addComponent<LogicaBarrera>();
  const engine::AnimatorControllerPtr wallClips = wallMemberController(d);
  for (int i = 0; i < kWallMembers; ++i) {
    auto& member = figure("Barrera" + std::to_string(i), wall, "piel2");
    // Centres the row on the wall's origin: x is -0.9, -0.3, 0.3 and 0.9. Dividing by 2.0f
    // matters, as 3 / 2 in integers gives 1 and would shift the row by 0.3 m. The places are
    // local, so the members follow when the wall is moved or turned.
    member.transform().setLocalPosition({(float(i) - (kWallMembers - 1) / 2.0f) * kWallSpacing, 0, 0});
    capsule(member, {0, 0.93f, 0}, 1.85f, 0.28f);
    auto& animator = member.addComponent<engine::Animator>();
    animator.setController(wallClips);
    auto& jump = member.addComponent<BarreraAnimations>();
    jump.maxHeight = d.alturaSaltoBarrera;
    member.addComponent<BarreraAnimationEvents>().barrera = &jump;
    // The same members go into two lists in the same order: their animators to the wall's logic,
    // their objects to the play set-up.
    logic.jugadoresAnimator.push_back(&animator);
    jugadores.barreraMesh.push_back(&member);
  }
  jugadores.barrera = &wall;
  pelota.barrera = &logic;
  return jugadores;
}

}  // namespace scenes
