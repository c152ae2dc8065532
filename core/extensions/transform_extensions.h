#pragma once
// Routines on scene nodes, offered with the library.
namespace engine {
class Transform;
}

namespace Extensions::Engine {

enum class TransformSpace { Global = 0, Local = 1 };

struct TransformExtensions {
  // Every child, last first, removed at the end of the frame.
  static void DestroyChildren(engine::Transform& node);
  // Every child removed at once.
  static void DestroyChildrenImmediate(engine::Transform& node);
  // Local position zero, no local rotation, local scale one.
  static void Reset(engine::Transform& node);
  // One coordinate of the world (Global) or local position; the other two stay.
  static void SetPositionX(engine::Transform& node, float x, TransformSpace space = TransformSpace::Global);
  static void SetPositionY(engine::Transform& node, float y, TransformSpace space = TransformSpace::Global);
  static void SetPositionZ(engine::Transform& node, float z, TransformSpace space = TransformSpace::Global);
};

}  // namespace Extensions::Engine
