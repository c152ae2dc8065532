/*
 * Passes a received pose on to the receivers below its object.
 */
#include "assets/figures/pose_relay.h"

#include "engine/scene/game_object.h"

namespace assets::figures {

void PoseRelay::receivePose(const engine::PoseSample& pose) {
  engine::Transform& holder = transform();
  // Starts at the children, since a search from the holder itself would find this relay and
  // recurse.
  for (int i = 0; i < holder.childCount(); ++i)
    for (engine::PoseReceiver* figure :
         holder.child(i)->gameObject().getComponentsInChildren<engine::PoseReceiver>(true))
      figure->receivePose(pose);
}

}  // namespace assets::figures
