/*
 * Queues events as backends feed them and turns them into one frame's state in beginFrame().
 * Pointer events wait in a queue per finger, and those behind a phase change stay there for a
 * later frame, while keys and text are drained whole. The mouse is worked out last, from finger 0.
 */
#include "engine/scene/input.h"

#include <algorithm>

namespace engine {

void Input::pointerDown(int id, Vector2 position) { pending_[id].push_back({PointerEvent::Down, position}); }
void Input::pointerMove(int id, Vector2 position) {
  // Only the newest entry may be merged into; reaching past a Down or an Up would change the order
  // of events.
  auto& queue = pending_[id];
  // Consecutive moves collapse into the latest position.
  if (!queue.empty() && queue.back().kind == PointerEvent::Move)
    queue.back().position = position;
  else
    queue.push_back({PointerEvent::Move, position});
}
void Input::pointerUp(int id, Vector2 position) { pending_[id].push_back({PointerEvent::Up, position}); }
void Input::keyEvent(Key k, bool down) { pendingKeys_.emplace_back(k, down); }

void Input::setScreen(int width, int height, float dpi) {
  screenWidth_ = width;
  screenHeight_ = height;
  dpi_ = dpi;
}

// This only queues events; touches and keys change at the next beginFrame().
void Input::releaseAll() {
  for (auto& t : touches_) pending_[t.fingerId].push_back({PointerEvent::Cancel, t.position});
  for (size_t k = 0; k < kKeys; ++k)
    if (held_[k]) pendingKeys_.emplace_back(static_cast<Key>(k), false);
}

void Input::beginFrame() {
  // Touches that ended last frame are gone; the others start the frame stationary.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (auto it = pending_.begin(); it != pending_.end();) {
    auto& queue = it->second;
    auto touch =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == it->first; });
    // One phase change per touch per frame; moves merge into it.
    while (!queue.empty()) {
      PointerEvent e = queue.front();
      if (e.kind == PointerEvent::Down) {
        if (touch != touches_.end()) {  // already down
          queue.pop_front();
          continue;
        }
        touches_.push_back({it->first, e.position, {}, TouchPhase::Began});
        queue.pop_front();
        // Leaving the loop keeps a queued Up for the next frame. It is also needed because
        // push_back may have invalidated `touch`.
        break;
      }
      if (touch == touches_.end()) {  // a move or an up without a touch
        queue.pop_front();
        continue;
      }
      // Deltas add up over the events merged in a frame: from x = 10, a move to 15 and an up at 18
      // give 5 + 3 = 8.
      touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
      touch->position = e.position;
      queue.pop_front();
      if (e.kind == PointerEvent::Up) {
        touch->phase = TouchPhase::Ended;
        break;
      }
      if (e.kind == PointerEvent::Cancel) {
        touch->phase = TouchPhase::Canceled;
        break;
      }
      touch->phase = TouchPhase::Moved;
    }
    it = queue.empty() ? pending_.erase(it) : std::next(it);
  }
  std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

  // The mouse follows touch 0.
  bool wasHeld = mouseHeld_;
  auto zero = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.fingerId == 0; });
  mouseHeld_ = zero != touches_.end() && zero->phase != TouchPhase::Ended && zero->phase != TouchPhase::Canceled;
  if (zero != touches_.end()) mousePosition_ = zero->position;
  // Both edges compare with the previous frame, so each lasts a single frame.
  mousePressed_ = mouseHeld_ && !wasHeld;
  mouseReleased_ = !mouseHeld_ && wasHeld;

  pressed_.fill(false);
  released_.fill(false);
  // held_ is updated inside the loop, so a key that goes down and up in one frame counts as both
  // pressed and released, while a repeated down is not a new press.
  for (auto [k, down] : pendingKeys_) {
    size_t i = index(k);
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
  }
  pendingKeys_.clear();
  typedText_ = std::move(pendingText_);
  // A moved-from string has an unspecified value, so it is cleared explicitly.
  pendingText_.clear();
}

}  // namespace engine
