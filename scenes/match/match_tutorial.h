#pragma once
// The first-match tutorial's overlay on the match's canvas: its four step panels with their
// texts and buttons, the drag finger, the swipe finger and the two pairs of arrows.
namespace engine {
class Transform;
}

class Tutorial;

namespace scenes {

Tutorial& buildMatchTutorial(engine::Transform& canvas);

}  // namespace scenes
