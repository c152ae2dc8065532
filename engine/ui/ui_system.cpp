/*
 * Keeps the registered canvases and scroll views and runs the UI: animate handles input, and
 * paint, which the constructor hooks into the render system, draws. Both work on elements_, the
 * flat list that layout rebuilds in draw order. raycast reads that list as it stands and lays
 * nothing out, so a layout must come before it. Listeners may destroy objects while the list is in
 * use, so its handles are checked for null before they are followed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_painter.h"

namespace engine {

namespace {

template <class T>
void erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Whether the object's name, and its parents' names before it, end the path.
bool matchesPath(const GameObject& object, std::string_view path) {
  // For the path Menu/Play, an object named Play matches when its parent is named Menu; what
  // stands above Menu is not looked at.
  const GameObject* o = &object;
  while (o) {
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (o->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    o = o->parentObject();
  }
  return false;
}

}  // namespace

UiSystem::UiSystem() : fonts_(world().resources()) {
  world().system<RenderSystem>().addOverlayPainter([this](DrawList2D& list) { paint(list); });
}

void UiSystem::add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}
void UiSystem::remove(Canvas& canvas) { erase(canvases_, &canvas); }
void UiSystem::add(ScrollRect& scroll) {
  if (std::find(scrollRects_.begin(), scrollRects_.end(), &scroll) == scrollRects_.end())
    scrollRects_.push_back(&scroll);
}
void UiSystem::remove(ScrollRect& scroll) { erase(scrollRects_, &scroll); }

void UiSystem::layout() {
  elements_.clear();
  std::vector<Canvas*> order;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRoot()) order.push_back(c);
  // Stable, so canvases of equal sortOrder keep the order they were added in.
  std::stable_sort(order.begin(), order.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : order) layoutCanvas(*c, elements_);
}

GameObject* UiSystem::raycast(Vector2 point) const {
  // Backwards through the draw order, so the topmost element under the point wins.
  for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
    GameObject* object = e->object.get();
    const Graphic* graphic = e->graphic.get();
    if (!object || !graphic || !e->blocksRaycasts) continue;
    if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    if (e->contains(point)) return object;
  }
  return nullptr;
}

std::optional<Vector2> UiSystem::screenCenterOf(std::string_view nameOrPath) {
  layout();
  // Names need not be unique: the first match in draw order is taken.
  for (const UiElement& e : elements_)
    if (const GameObject* object = e.object.get(); object && matchesPath(*object, nameOrPath))
      return (e.corners[0] + e.corners[1] + e.corners[2] + e.corners[3]) * 0.25f;
  return std::nullopt;
}

InputField* UiSystem::focusedField() const { return focused_.get(); }

void UiSystem::focus(InputField* field) {
  InputField* previous = focused_.get();
  // Set before deactivate runs, so code called from there already finds the new field.
  focused_ = field;
  if (previous && previous != field) previous->deactivate();
}

void UiSystem::animate(float dt) {
  (void)dt;
  World& w = world();
  layout();
  // Done before dispatch, so that presses meet this frame's group switches.
  for (const UiElement& e : elements_)
    if (Selectable* selectable = e.selectable.get()) selectable->setGroupsAllow(e.interactable);

  const Input& input = w.input();
  pointers_.dispatch(*this, input, dragThreshold);
  if (input.keyDown(Key::Escape)) answerBackKey();

  // Read after dispatch, since a press may have moved the focus.
  if (InputField* field = focused_.get(); field && field->isFocused()) {
    if (field->isInteractable())
      field->type(input.typedText(), input.keyDown(Key::Backspace), input.keyDown(Key::Return), w.time().unscaledTime);
    else
      field->deactivate();
  }

  // Copied: a scroll view may be switched off by what another one moves into view.
  std::vector<ScrollRect*> scrolls = scrollRects_;
  // Only the pointer's value is compared until the list confirms it, because s may have been
  // removed meanwhile.
  for (ScrollRect* s : scrolls)
    if (std::find(scrollRects_.begin(), scrollRects_.end(), s) != scrollRects_.end())
      s->advance(w.time().unscaledDeltaTime);

  for (const UiElement& e : elements_)
    if (Selectable* selectable = e.selectable.get()) selectable->showState(pointers_.isPressing(*selectable));
}

void UiSystem::answerBackKey() {
  // Laid out again because pointer listeners may have moved or destroyed things since the last
  // pass.
  layout();
  for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
    auto* button = dynamic_cast<Button*>(e->selectable.get());
    if (!button || !button->answersBackKey || !button->isInteractable() || !e->interactable) continue;
    const Vector2 centre = (e->corners[0] + e->corners[1] + e->corners[2] + e->corners[3]) * 0.25f;
    GameObject* hit = raycast(centre);
    // The button's centre may be covered by its own label, so a hit on a descendant counts. When
    // something else is on top, the search goes on to the next button below.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == &button->gameObject()) {
        button->click();
        // Ends the search at once: one key press clicks one button, and its listeners may have
        // rebuilt elements_ under the iterator.
        return;
      }
  }
}

void UiSystem::paint(DrawList2D& list) {
  layout();
  UiPainter painter(list, fonts_);
  for (const UiElement& e : elements_)
    if (Graphic* graphic = e.graphic.get()) graphic->draw(e, painter);
}

}  // namespace engine
