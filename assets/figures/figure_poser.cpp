/*
 * Finds the figure's bones by name, remembers their rest rotations and writes each sampled pose on
 * top of them. The bone list, the rest list and a pose all follow the order of kBones, so one
 * index means the same bone in all three.
 */
#include "assets/figures/figure_poser.h"

#include "engine/scene/game_object.h"

namespace assets::figures {

using namespace engine;

void FigurePoser::onCreate() {
  bones_.clear();
  rest_.clear();
  for (const char* name : kBones) {
    Transform* b = findBone(transform(), name);
    bones_.emplace_back(b);
    // A missing bone still takes a slot, which keeps later indices aligned.
    rest_.push_back(b ? b->localRotation() : Quaternion::identity());
  }
  apply(evaluatePose(PoseKind::Idle, 0));
}

Transform* FigurePoser::bone(size_t index) const { return index < bones_.size() ? bones_[index].get() : nullptr; }

void FigurePoser::apply(const BonePose& pose) {
  // A bone left as it was keeps its version, so a figure holding still is not skinned again.
  for (size_t i = 0; i < bones_.size(); ++i)
    if (Transform* b = bones_[i].get()) {
      const Quaternion turn = (rest_[i] * pose[i]).normalized();
      if (!(b->localRotation() == turn)) b->setLocalRotation(turn);
    }
}

void FigurePoser::receivePose(const PoseSample& sample) {
  // A sample may come before the bones were gathered; the rest rotations must be read before a
  // pose overwrites them.
  if (bones_.empty()) onCreate();
  BonePose pose = evaluate(sample.state, sample.normalizedTime);
  if (!sample.nextState.empty() && sample.blend > 0) {
    BonePose next = evaluate(sample.nextState, sample.nextNormalizedTime);
    float w = clamp01(sample.blend);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Quaternion::slerp(pose[i], next[i], w);
  }
  apply(pose);
  posed();
}

}  // namespace assets::figures
