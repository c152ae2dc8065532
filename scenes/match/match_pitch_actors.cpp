#include "scenes/match/match_pitch_actors.h"

#include <array>
#include <string>

#include "assets/figures/footballer_figure.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/ball_target.h"
#include "match/colocar_jugadores_campo.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/goal_keeper_level.h"
#include "match/jugador_mover.h"
#include "match/pelota.h"
#include "scenes/match/match_scene_data.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kBallRadius = 0.11f;
constexpr int kWallMembers = 4;
// Where the wall waits while no free kick is on.
constexpr Vector3 kWallAway{0, 3000, 0};

// Attackers face the goal, defenders the play.
constexpr std::array<Vector3, 3> kTeammates = {{{-7, 0, -10}, {4.5f, 0, -6.5f}, {10, 0, -13}}};
constexpr std::array<Vector3, 4> kDefenders = {{{-4, 0, -7}, {1.5f, 0, -5}, {6.5f, 0, -8.5f}, {-1, 0, -12.5f}}};

engine::TexturePtr texture(const std::string& path) { return engine::world().system<engine::TextureLibrary>().load(path); }

// A footballer figure under `holder`, in the scene's kit until the match dresses it.
GameObject& figure(const std::string& name, GameObject& holder, const std::string& skin) {
  auto& model = GameObject::create(name, &holder.transform());
  assets::figures::buildFootballer(model, {texture("Botas/negras"), texture("Equipaciones/Blanca"),
                                           texture("Pieles/" + skin), texture("Dorsales/negro")});
  model.addComponent<engine::BlobShadow>();
  return model;
}

GameObject& placed(const std::string& name, Vector3 at, float yaw, GameObject* parent = nullptr) {
  auto& object = GameObject::create(name, parent ? &parent->transform() : nullptr);
  object.transform().setPosition(at);
  object.transform().setEulerAngles({0, yaw, 0});
  return object;
}

Pelota& ball(const MatchSceneData& data) {
  auto& ball = placed("BallGuapa", data.centroArea + Vector3{0, Pelota::kAlturaPelota, -data.distanciaJuego}, 0);
  ball.setTag("Ball");
  ball.transform().setLocalScale(Vector3::one() * (2 * kBallRadius));
  ball.addComponent<engine::MeshRenderer>(engine::Mesh::sphere(14, 10),
                                          std::vector<engine::MaterialPtr>{engine::Material::make("Balon", engine::Color::white())});
  ball.addComponent<engine::SphereCollider>().setRadius(0.5f);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.setMass(0.43f);
  body.setKinematic(true);
  auto& shadow = ball.addComponent<engine::BlobShadow>();
  shadow.radius = 0.18f;
  auto& pelota = ball.addComponent<Pelota>();
  pelota.distanciaJuego = data.distanciaJuego;
  for (auto [mark, name, at] : {std::tuple{&pelota.penalty, "PuntoPenalty", data.penalty},
                                {&pelota.centroArea, "CentroArea", data.centroArea},
                                {&pelota.cornerIzq, "CornerIzq", data.cornerIzq}})
    *mark = &placed(name, at, 0).transform();

  auto& ground = placed("Suelo", {0, -0.5f, -20}, 0);
  ground.setTag("ground");
  ground.addComponent<engine::BoxCollider>().setSize({120, 1, 120});
  return pelota;
}

}  // namespace

PitchActors buildPitchActors(const MatchSceneData& data) {
  PitchActors actors;
  actors.pelota = &ball(data);
  const Vector3 ballAt = actors.pelota->transform().position();

  // The user's footballer stands just behind the ball, facing the goal.
  actors.player = &placed("PlayerNoDebug", {ballAt.x - 0.45f, 0, ballAt.z - 0.7f}, 20);
  actors.player->addComponent<JugadorMover>();
  actors.body = &figure("Cuerpo", *actors.player, "piel1");
  actors.posCuerpo = &GameObject::create("PosCuerpo", &actors.player->transform()).transform();

  auto& defensas = GameObject::create("Defensas");
  auto& jugadores = defensas.addComponent<ColocarJugadoresCampo>();
  for (size_t i = 0; i < kTeammates.size(); ++i) {
    auto& mate = placed("Delantero" + std::to_string(i), kTeammates[i], 0);
    figure("CuerpoDelantero", mate, i == 1 ? "piel3" : "piel2");
    auto& companero = mate.addComponent<CompaneroAtacante>();
    companero.myID = static_cast<int>(i);
    jugadores.companeros.push_back(&companero);
  }
  for (size_t i = 0; i < kDefenders.size(); ++i) {
    auto& defender = placed("Defensa" + std::to_string(i), kDefenders[i], 180);
    figure("CuerpoDefensa", defender, i == 2 ? "piel4" : "piel1");
    jugadores.defensas.push_back(&defender.addComponent<Defensa>());
  }
  auto& wall = placed("Barrera", kWallAway, 180);
  for (int i = 0; i < kWallMembers; ++i) {
    auto& member = figure("Barrera" + std::to_string(i), wall, "piel2");
    member.transform().setLocalPosition({(i - 1.5f) * 0.6f, 0, 0});
    jugadores.barreraMesh.push_back(&member);
  }
  actors.jugadores = &jugadores;

  auto& keeper = placed("Porteraso", {0, 0, -0.5f}, 180);
  figure("Portero", keeper, "piel3").transform().find(assets::figures::kBodyRenderer)->gameObject().setName("portero_mesh");
  keeper.transform().find("Portero/portero_mesh")->gameObject().getComponent<engine::Renderer>()
      ->material(assets::figures::kKitMaterial).mainTexture = texture("TexturasPortero/portero_azuloscuro1");
  keeper.addComponent<GoalKeeper>();
  keeper.addComponent<GoalKeeperHorizontalFly>();
  keeper.addComponent<GoalKeeperLevel>();
  GameObject::create("Ball_intersection").addComponent<BallTarget>();
  return actors;
}

}  // namespace scenes
