#include "scenes/match/match_stadium.h"

#include <cmath>
#include <string>
#include <utility>

#include "assets/textures/net_texture.h"
#include "assets/textures/pitch_texture.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/camera.h"
#include "engine/render/cloth_net.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/animacion_crowd.h"
#include "match/crowd_animation.h"
#include "scenes/match/match_scene_data.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

engine::TextureLibrary& library() { return engine::world().system<engine::TextureLibrary>(); }

GameObject& node(const std::string& name, Transform* parent = nullptr) { return GameObject::create(name, parent); }

// A primitive placed by centre, size and turn, wearing one material.
engine::MeshRenderer& solid(const std::string& name, Transform* parent, const MeshPtr& mesh, Vector3 centre,
                            Vector3 scale, const MaterialPtr& material, Vector3 euler = {}) {
  auto& object = node(name, parent);
  object.transform().setLocalPosition(centre);
  object.transform().setLocalEulerAngles(euler);
  object.transform().setLocalScale(scale);
  return object.addComponent<engine::MeshRenderer>(mesh, std::vector<MaterialPtr>{material});
}

MaterialPtr flat(const std::string& name, Color colour) { return engine::Material::make(name, colour); }

// Lamps, boards and skies give light of their own.
MaterialPtr glowing(const std::string& name, Color colour) {
  MaterialPtr m = engine::Material::make(name, colour);
  m->lit = false;
  return m;
}

// The net's cords over `cells` meshes.
MaterialPtr netMaterial(engine::Vector2 cells) {
  static const engine::TexturePtr cord = assets::textures::makeNetTexture("red");
  MaterialPtr m = engine::Material::make("Red", Color::white(), cord);
  m->transparent = true;
  m->doubleSided = true;
  m->textureScale = cells;
  return m;
}

void buildPitch() {
  namespace tx = assets::textures;
  auto& ground = node("Cesped");
  ground.transform().setPosition({(tx::kPitchMinX + tx::kPitchMaxX) / 2, 0, (tx::kPitchMinZ + tx::kPitchMaxZ) / 2});
  ground.transform().setLocalScale({(tx::kPitchMaxX - tx::kPitchMinX) / 10, 1, (tx::kPitchMaxZ - tx::kPitchMinZ) / 10});
  ground.addComponent<engine::MeshRenderer>(
      engine::Mesh::plane(),
      std::vector<MaterialPtr>{engine::Material::make("Cesped", Color::white(), library().load("Estadio/cesped"))});
  // The grass around the pitch, a shade darker, reaching under the stands.
  solid("Alrededor", nullptr, engine::Mesh::plane(), {0, -0.02f, -10}, {16, 1, 12},
        flat("Alrededor", Color::bytes(46, 110, 52)));
}

// A post or the cross bar the ball bounces off, round like its cylinder.
void woodwork(engine::MeshRenderer& bar, const MatchSceneData& data) {
  GameObject& object = bar.gameObject();
  object.setTag("Palo");
  object.setLayer(data.capaPalos);
  auto& shape = object.addComponent<engine::CapsuleCollider>();
  shape.setRadius(0.5f);
  shape.setHeight(2);
  shape.setBounciness(0.5f);
}

// Returns the cloth net's object.
GameObject* buildGoal(const MatchSceneData& data) {
  const float kGoalHalfWidth = data.porteriaMedioAncho, kGoalHeight = data.porteriaAlto,
              kGoalDepth = data.porteriaFondo;
  const float kPostThickness = data.paloGrosor;
  auto& goal = node("Porteria");
  const MaterialPtr white = flat("Palo", Color::bytes(245, 245, 245));
  const MeshPtr bar = engine::Mesh::cylinder(12);
  for (float side : {-1.0f, 1.0f}) {
    woodwork(solid("Palo", &goal.transform(), bar, {side * (kGoalHalfWidth + kPostThickness / 2), kGoalHeight / 2, 0},
                   {kPostThickness, kGoalHeight / 2, kPostThickness}, white),
             data);
    solid("Soporte", &goal.transform(), bar, {side * kGoalHalfWidth, kGoalHeight / 2, kGoalDepth},
          {0.06f, kGoalHeight / 2, 0.06f}, white);
  }
  woodwork(solid("Larguero", &goal.transform(), bar, {0, kGoalHeight + kPostThickness / 2, 0},
                 {kPostThickness, kGoalHalfWidth + kPostThickness, kPostThickness}, white, {0, 0, 90}),
           data);

  // The sides and the roof of the net are still; the back is the cloth with effects on,
  // a still sheet without.
  const MeshPtr quad = engine::Mesh::quad();
  for (float side : {-1.0f, 1.0f})
    solid("RedLado", &goal.transform(), quad, {side * kGoalHalfWidth, kGoalHeight / 2, kGoalDepth / 2},
          {kGoalDepth, kGoalHeight, 1}, netMaterial({6, 8}), {0, 90, 0});
  solid("RedTecho", &goal.transform(), quad, {0, kGoalHeight, kGoalDepth / 2}, {2 * kGoalHalfWidth, kGoalDepth, 1},
        netMaterial({24, 6}), {90, 0, 0});

  auto& nets = node("PorteriaRedModelo", &goal.transform());
  auto& clothHolder = node("RedTela", &nets.transform());
  auto& cloth = node("Clothporteria", &clothHolder.transform());
  cloth.transform().setLocalPosition({0, 0, kGoalDepth});
  auto& sheet = cloth.addComponent<engine::ClothNet>(2 * kGoalHalfWidth, kGoalHeight, 24, 8);
  engine::Material& clothLook = sheet.material(0);
  clothLook.mainTexture = netMaterial({24, 8})->mainTexture;
  clothLook.transparent = true;
  clothLook.textureScale = {24, 8};
  auto& still = node("RedEstatica", &nets.transform());
  solid("RedFondo", &still.transform(), quad, {0, kGoalHeight / 2, kGoalDepth}, {2 * kGoalHalfWidth, kGoalHeight, 1},
        netMaterial({24, 8}));
  // MatchSimulation switches on the one the visual effects ask for.
  clothHolder.setActive(false);
  still.setActive(false);
  return &cloth;
}

// A raked stand: a slope of crowd rising from its front edge, a back wall and side walls.
// `front` is the middle of its front edge; the stand rises away from the pitch along `away`
// (+z or ±x), `width` across it.
// `light` dims the crowd under floodlights.
void stand(Transform* parent, const std::string& name, Vector3 front, float yaw, float width, float depth, float height,
           const MaterialPtr& concrete, Color light) {
  auto& root = node(name, parent);
  root.transform().setLocalPosition(front);
  root.transform().setLocalEulerAngles({0, yaw, 0});
  const float slope = std::sqrt(depth * depth + height * height);
  const float rake = std::atan2(height, depth) * engine::kRad2Deg;
  MaterialPtr crowd = engine::Material::make("Publico", light, library().load("Estadio/publico"));
  // About three quarters of a metre a seat and a metre a row.
  crowd->textureScale = {width / 18, slope / 4};
  // The quad faces the pitch; its top leans back by the rake's complement.
  auto& people = solid("Gradas", &root.transform(), engine::Mesh::quad(), {0, height / 2 + 0.6f, depth / 2},
                       {width, slope, 1}, crowd, {90 - rake, 0, 0});
  // The stand behind the goal cheers in steps the ball stills while the user aims; the others
  // sway back and forth all match, each at its own pace.
  if (name == "GradaFondo") {
    people.gameObject().addComponent<CrowdAnimation>().animationSpeed = matchSceneData().velocidadPublico;
  } else {
    auto& sway = people.gameObject().addComponent<animacion_crowd>();
    sway.personillas = crowd;
    sway.speed = matchSceneData().pasoPublicoLateral * (yaw < 0 ? 1.0f : 1.3f);
  }
  solid("Muro", &root.transform(), engine::Mesh::cube(), {0, 0.3f, -0.2f}, {width, 1.2f, 0.4f}, concrete);
  solid("Fondo", &root.transform(), engine::Mesh::cube(), {0, (height + 0.6f) / 2, depth + 0.3f},
        {width, height + 0.6f, 0.6f}, concrete);
}

void floodlight(Transform* parent, Vector3 base, float height, Vector3 lookAt) {
  auto& mast = node("Torre", parent);
  mast.transform().setLocalPosition(base);
  solid("Poste", &mast.transform(), engine::Mesh::cylinder(8), {0, height / 2, 0}, {0.6f, height / 2, 0.6f},
        flat("Poste", Color::bytes(90, 95, 105)));
  auto& lamps = solid("Focos", &mast.transform(), engine::Mesh::cube(), {0, height, 0}, {5, 2.6f, 0.4f},
                      glowing("Focos", Color::bytes(255, 250, 225)));
  lamps.transform().lookAt(lookAt);
}

// Advertising boards behind the goal line, lit from inside.
void boards(Transform* parent, float z, float halfWidth, std::initializer_list<Color> colours) {
  int i = 0;
  const int count = static_cast<int>(colours.size());
  const float each = 2 * halfWidth / count;
  for (Color c : colours) {
    solid("Valla", parent, engine::Mesh::cube(), {-halfWidth + each * (i + 0.5f), 0.5f, z}, {each - 0.1f, 1, 0.2f},
          glowing("Valla", c));
    ++i;
  }
}

// All round the ground: the plays look at the goal from the corners and the wings too.
void sky(Transform* parent, Color colour) {
  const MaterialPtr look = glowing("Cielo", colour);
  look->doubleSided = true;
  for (auto [centre, yaw] : {std::pair{Vector3{0, 40, 90}, 0.0f},
                             {Vector3{0, 40, -150}, 180.0f},
                             {Vector3{-160, 40, -30}, -90.0f},
                             {Vector3{160, 40, -30}, 90.0f}})
    solid("Cielo", parent, engine::Mesh::quad(), centre, {400, 140, 1}, look, {0, yaw, 0});
}

void light(Transform* parent, Vector3 euler, Color colour, float intensity) {
  auto& sun = node("Luz", parent);
  sun.transform().setLocalEulerAngles(euler);
  auto& l = sun.addComponent<engine::Light>();
  l.color = colour;
  l.intensity = intensity;
}

// Division 1: a full arena under floodlights at night.
GameObject& arena() {
  auto& campo = node("campo1a");
  Transform* t = &campo.transform();
  sky(t, Color::bytes(8, 14, 34));
  light(t, {58, 20, 0}, Color::bytes(235, 240, 255), 1.15f);
  const MaterialPtr concrete = flat("Hormigon", Color::bytes(70, 74, 84));
  const Color floodlit = Color::bytes(160, 165, 185);
  stand(t, "GradaFondo", {0, 0, 9}, 0, 68, 26, 17, concrete, floodlit);
  stand(t, "GradaIzquierda", {-34, 0, -21}, -90, 62, 22, 14, concrete, floodlit);
  stand(t, "GradaDerecha", {34, 0, -21}, 90, 62, 22, 14, concrete, floodlit);
  solid("Cubierta", t, engine::Mesh::cube(), {0, 19.5f, 22}, {70, 0.6f, 20}, flat("Cubierta", Color::bytes(40, 44, 52)),
        {-8, 0, 0});
  for (float x : {-42.0f, 42.0f})
    for (float z : {18.0f, -42.0f}) floodlight(t, {x, 0, z}, 34, {0, 0, -18});
  boards(t, 4.2f, 26,
         {Color::bytes(245, 197, 66), Color::bytes(47, 93, 168), Color::bytes(46, 158, 79), Color::bytes(230, 60, 60),
          Color::bytes(245, 197, 66), Color::bytes(47, 93, 168)});
  return campo;
}

// Division 2: a smaller ground at dusk, two floodlights.
GameObject& ground() {
  auto& campo = node("campo2a");
  Transform* t = &campo.transform();
  sky(t, Color::bytes(92, 102, 160));
  light(t, {40, -25, 0}, Color::bytes(255, 222, 190), 1.05f);
  const MaterialPtr concrete = flat("Hormigon", Color::bytes(120, 112, 104));
  const Color dusk = Color::bytes(200, 190, 200);
  stand(t, "GradaFondo", {0, 0, 8}, 0, 70, 14, 8, concrete, dusk);
  stand(t, "GradaIzquierda", {-33, 0, -19}, -90, 44, 10, 6, concrete, dusk);
  for (float x : {-36.0f, 36.0f}) floodlight(t, {x, 0, 14}, 24, {0, 0, -18});
  boards(
      t, 4.2f, 20,
      {Color::bytes(240, 240, 240), Color::bytes(200, 40, 40), Color::bytes(240, 240, 240), Color::bytes(30, 80, 170)});
  return campo;
}

// Division 3: a small ground by day with one low stand, a fence and trees.
GameObject& village() {
  auto& campo = node("campo3a");
  Transform* t = &campo.transform();
  sky(t, Color::bytes(132, 190, 238));
  light(t, {50, -35, 0}, Color::bytes(255, 246, 224), 1.2f);
  stand(t, "GradaFondo", {0, 0, 8}, 0, 40, 6, 3, flat("Madera", Color::bytes(150, 110, 70)), Color::white());
  const MaterialPtr fence = flat("Valla", Color::bytes(210, 210, 200));
  solid("Cerca", t, engine::Mesh::cube(), {0, 0.6f, 5.5f}, {76, 1.2f, 0.1f}, fence);
  const MaterialPtr trunk = flat("Tronco", Color::bytes(100, 70, 45)), leaves = flat("Copa", Color::bytes(50, 120, 55));
  for (int i = 0; i < 9; ++i) {
    const float x = -44 + i * 11.0f + (i % 2) * 3.0f, z = 20 + (i % 3) * 4.0f;
    solid("Tronco", t, engine::Mesh::cylinder(8), {x, 2, z}, {0.7f, 2, 0.7f}, trunk);
    solid("Copa", t, engine::Mesh::sphere(10, 8), {x, 6, z}, {6, 6.5f, 6}, leaves);
  }
  return campo;
}

GameObject& rain() {
  auto& lluvia = node("Lluvia");
  // Drops fall from a grid of clouds over the camera's view, none right at the lens.
  for (int i = 0; i < 9; ++i) {
    auto& cloud = node("Nube", &lluvia.transform());
    cloud.transform().setLocalPosition({-9.0f + (i % 3) * 9, 11, -17.0f + (i / 3) * 8});
    cloud.transform().setLocalEulerAngles({180, 0, 0});
    auto& drops = cloud.addComponent<engine::ParticleSystem>();
    drops.loop = true;
    drops.playOnEnable = true;
    drops.burstCount = 0;
    drops.emissionRate = 320;
    drops.lifetime = 0.8f;
    drops.startSpeed = 13;
    drops.coneAngle = 24;
    drops.startSize = drops.endSize = 0.045f;
    drops.startColor = {0.82f, 0.88f, 1, 0.7f};
    drops.endColor = {0.82f, 0.88f, 1, 0.35f};
    drops.setSharedMaterials({engine::Material::effect("Lluvia")});
  }
  lluvia.setActive(false);
  return lluvia;
}

engine::ParticleSystem& burst(const std::string& name, Vector3 at, int count, float speed, float cone, Color from,
                              Color to, float size, float lifetime) {
  auto& object = node(name);
  object.transform().setPosition(at);
  auto& p = object.addComponent<engine::ParticleSystem>();
  p.burstCount = count;
  p.startSpeed = speed;
  p.coneAngle = cone;
  p.startColor = from;
  p.endColor = to;
  p.startSize = size;
  p.endSize = size * 0.3f;
  p.lifetime = lifetime;
  p.duration = 0.1f;
  p.gravity = {0, -4, 0};
  p.setSharedMaterials({engine::Material::effect(name)});
  return p;
}

// The rig is put on the ball and turned to the play's aim; its camera rides behind and above.
GameObject& cameraRig(const MatchSceneData& data) {
  auto& rig = node("Camera");
  rig.transform().setPosition(data.penalty);
  rig.transform().lookAt(data.porteria);
  auto& eye = node("Main Camera", &rig.transform());
  eye.transform().setLocalPosition(data.camaraLocal);
  eye.transform().setLocalEulerAngles({data.camaraInclinacion, 0, 0});
  eye.setTag("MainCamera");
  auto& camera = eye.addComponent<engine::Camera>();
  camera.fieldOfView = data.campoVision;
  camera.nearClip = 0.2f;
  camera.farClip = 500;
  camera.clearColor = Color::bytes(20, 30, 50);
  return rig;
}

}  // namespace

Stadium buildStadium(const MatchSceneData& data) {
  Stadium stadium;
  stadium.camera = &cameraRig(data);
  buildPitch();
  stadium.clothNet = buildGoal(data);
  stadium.campo1a = &arena();
  stadium.campo2a = &ground();
  stadium.campo3a = &village();
  // MatchSimulation switches on the user's division's dressing.
  for (GameObject* campo : {stadium.campo1a, stadium.campo2a, stadium.campo3a}) campo->setActive(false);
  stadium.lluvia = &rain();
  stadium.flashes = &burst("Flashes", {0, 9, 14}, 60, 7, 180, Color::white(), {1, 1, 1, 0}, 0.5f, 0.35f);
  // The goal effect, found by its name.
  burst("VFX", {0, 0.4f, 1.2f}, 160, 9, 35, Color::bytes(245, 197, 66), {1, 1, 1, 0}, 0.22f, 2.2f);
  return stadium;
}

}  // namespace scenes
