#pragma once
// Small builders the pitch's actors share: a texture by path, a footballer figure in the
// scene's kit until the match dresses it, an object placed and turned on the pitch.
#include <string>

#include "engine/math/vector3.h"
#include "engine/render/texture.h"

namespace engine {
class GameObject;
}

namespace scenes {

engine::TexturePtr texture(const std::string& path);
engine::GameObject& figure(const std::string& name, engine::GameObject& holder, const std::string& skin);
engine::GameObject& placed(const std::string& name, engine::Vector3 at, float yaw,
                           engine::GameObject* parent = nullptr);

}  // namespace scenes
