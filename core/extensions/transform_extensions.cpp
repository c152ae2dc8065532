/*
 * Clears a node's children, resets its local transform or changes one coordinate of its position.
 * The three position setters share setCoordinate, which reads the whole vector, replaces one axis
 * and writes it back in the same space. Both ways of clearing work from the list that children
 * collects beforehand.
 */
#include "core/extensions/transform_extensions.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Extensions::Engine {

namespace {

void setCoordinate(engine::Transform& node, int axis, float value, TransformSpace space) {
  engine::Vector3 p = space == TransformSpace::Local ? node.localPosition() : node.position();
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
  if (space == TransformSpace::Local)
    node.setLocalPosition(p);
  else
    node.setPosition(p);
}

// A separate list of the children as they stand, so that removing them from the node during the
// caller's loop cannot shift an index and skip one.
std::vector<engine::GameObject*> children(engine::Transform& node) {
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < node.childCount(); ++i) out.push_back(&node.child(i)->gameObject());
  return out;
}

}  // namespace

void TransformExtensions::DestroyChildren(engine::Transform& node) {
  const auto list = children(node);
  for (auto it = list.rbegin(); it != list.rend(); ++it) engine::destroy(**it);
}

void TransformExtensions::DestroyChildrenImmediate(engine::Transform& node) {
  for (engine::GameObject* child : children(node)) engine::world().destroyNow(*child);
}

void TransformExtensions::Reset(engine::Transform& node) {
  node.setLocalPosition(engine::Vector3::zero());
  node.setLocalRotation(engine::Quaternion::identity());
  node.setLocalScale(engine::Vector3::one());
}

void TransformExtensions::SetPositionX(engine::Transform& node, float x, TransformSpace space) {
  setCoordinate(node, 0, x, space);
}
void TransformExtensions::SetPositionY(engine::Transform& node, float y, TransformSpace space) {
  setCoordinate(node, 1, y, space);
}
void TransformExtensions::SetPositionZ(engine::Transform& node, float z, TransformSpace space) {
  setCoordinate(node, 2, z, space);
}

}  // namespace Extensions::Engine
