/*
 * Keeps a group of texts at one font size. On each late frame it compares every text and box with
 * those last measured; on a change it lets each text try its own largest size, takes the smallest
 * size that results, and gives it to all.
 */
#include "scenes/ui/shared_text_size.h"

#include <algorithm>
#include <limits>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace scenes::ui {

namespace {

engine::Vector2 boxOf(engine::Text& text) {
  const engine::RectTransform* rect = text.rectTransform();
  return rect ? engine::Vector2{rect->rect().width, rect->rect().height} : engine::Vector2{0, 0};
}

}  // namespace

// No laid-out box measures -1 × -1, so the first late frame counts as a change and measures the
// text.
void SharedTextSize::add(engine::Text& text) { members_.push_back({&text, text.fontSize, {}, {-1, -1}}); }

void SharedTextSize::onLateFrame() {
  const bool changed = std::any_of(members_.begin(), members_.end(), [](Member& m) {
    return m.text && (m.text->text() != m.shownText || !(boxOf(*m.text) == m.shownBox));
  });
  if (!changed) return;
  constexpr int kNone = std::numeric_limits<int>::max();
  int shared = kNone;
  for (Member& m : members_) {
    if (!m.text) continue;
    // Back to the full size before measuring; otherwise the group could shrink but never grow
    // again.
    m.text->fontSize = m.largest;
    // Blank texts have no say. Fitted sizes of 40, 34 and 36 give 34.
    if (!m.text->text().empty()) shared = std::min(shared, m.text->shownFontSize());
    m.shownText = m.text->text();
    m.shownBox = boxOf(*m.text);
  }
  if (shared == kNone) return;
  for (Member& m : members_)
    if (m.text) m.text->fontSize = shared;
}

SharedTextSize& shareTextSize(engine::GameObject& holder, const std::vector<engine::Text*>& texts) {
  auto& group = holder.addComponent<SharedTextSize>();
  for (engine::Text* text : texts)
    if (text) group.add(*text);
  return group;
}

SharedTextSize& shareLabelSize(engine::GameObject& holder, const std::vector<engine::Button*>& buttons) {
  std::vector<engine::Text*> labels;
  // A button without a label adds a null here, which shareTextSize skips.
  for (engine::Button* button : buttons)
    if (button) labels.push_back(button->gameObject().getComponentInChildren<engine::Text>(true));
  return shareTextSize(holder, labels);
}

}  // namespace scenes::ui
