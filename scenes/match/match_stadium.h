#pragma once
// The match scene's stadium: the pitch with its lines, the goal with posts, cross bar and
// nets, the three division dressings (a floodlit arena at night, an evening ground, a small
// ground by day), rain, the camera rig and the goal's effects. The posts and the cross bar
// carry their colliders.
namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace scenes {

struct MatchSceneData;

struct Stadium {
  engine::GameObject* campo1a = nullptr;
  engine::GameObject* campo2a = nullptr;
  engine::GameObject* campo3a = nullptr;
  engine::GameObject* lluvia = nullptr;
  engine::ParticleSystem* flashes = nullptr;
  // The cloth net's object, to which the ball is added as a collider.
  engine::GameObject* clothNet = nullptr;
  // The camera rig "Camera", whose child is the match camera.
  engine::GameObject* camera = nullptr;
};

Stadium buildStadium(const MatchSceneData& data);

}  // namespace scenes
