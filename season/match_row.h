#pragma once
// One match of a matchday on screen: the home club's name and kit icon, the away club's.
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct MatchRow {
  engine::Ref<engine::Text> local;
  engine::Ref<engine::Image> localEquip;
  engine::Ref<engine::Text> visitante;
  engine::Ref<engine::Image> visitanteEquip;
};
