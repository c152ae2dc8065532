/*
 * Books each event on its club's next line and sets an icon beside it. AddAction picks the club's
 * counter, texts, anchors and icon parent from the team number, then takes the word's key, the use
 * of the minute and the template from a fixed table. onCreate has to run first: it sets the
 * capacity, and while that is still 0 AddAction drops every event.
 */
#include "match/actions_handler.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/match_text.h"

namespace {

const engine::Color kYellowCard{1, 235 / 255.0f, 4 / 255.0f, 1};
const engine::Color kRedCard{1, 0, 0, 1};

struct Kind {
  const char* key;
  bool withMinute;
  int icon;  // template index, -1 for none
};

// By ActionTypes; nothing for a value outside it.
const Kind* kindOf(ActionsHandler::ActionTypes action) {
  // Rows follow the numbers of ActionTypes, since the enum value is the index: YELLOW_CARD is 4
  // and finds "Match.Amarilla". A new type needs its row at the same position.
  static const Kind kinds[] = {{"Match.Suplente", false, -1},  {"Match.Capitan", false, -1},
                               {"Match.Substituido", true, 0}, {"Match.EntrasAlCampo", true, 0},
                               {"Match.Amarilla", true, 1},    {"Match.Roja", true, 1},
                               {"Match.Gol", true, 2}};
  const int index = static_cast<int>(action);
  return index >= 0 && index < static_cast<int>(std::size(kinds)) ? &kinds[index] : nullptr;
}

}  // namespace

void ActionsHandler::onCreate() {
  _actionTeam1 = _actionTeam2 = 0;
  // The length of team 1's list caps both clubs.
  _maxActions = static_cast<int>(actionsTextT1.size());
  for (int i = 0; i < _maxActions; ++i)
    for (auto* list : {&actionsTextT1, &actionsTextT2})
      if (i < static_cast<int>(list->size()) && (*list)[i]) (*list)[i]->setText("");
}

void ActionsHandler::AddAction(int team, ActionTypes action, int minute) {
  const bool home = team == 1;
  int& next = home ? _actionTeam1 : _actionTeam2;
  auto& texts = home ? actionsTextT1 : actionsTextT2;
  auto& anchors = home ? actionsImageT1 : actionsImageT2;
  if (next >= _maxActions || next >= static_cast<int>(texts.size())) return;
  engine::Text* line = texts[next].get();
  engine::RectTransform* anchor = next < static_cast<int>(anchors.size()) ? anchors[next].get() : nullptr;
  // The line is used up before the event is looked up, so an unknown type or an empty text
  // reference still costs its club a line.
  ++next;

  const Kind* kind = kindOf(action);
  if (!kind || !line) return;
  const std::string word = UpperText(kind->key);
  line->setText(kind->withMinute ? std::to_string(minute) + "' " + word : word);
  if (kind->icon < 0) return;

  if (kind->icon >= static_cast<int>(ActionTemplates.size()) || !anchor) {
    engine::log::warning("ActionsHandler: no icon template or anchor for line " + std::to_string(next));
    return;
  }
  engine::Transform* parent = (home ? parentT1 : parentT2).get();
  engine::Ref<engine::GameObject> icon = engine::world().resources().instantiate(
      ActionTemplates[kind->icon], anchor->transform().position(), engine::Quaternion::identity(), parent);
  if (!icon) return;
  // Both cards share template 1, so only this tint tells them apart.
  if (action == ActionTypes::YELLOW_CARD || action == ActionTypes::RED_CARD)
    if (auto* image = icon->getComponentInChildren<engine::Image>())
      image->color = action == ActionTypes::YELLOW_CARD ? kYellowCard : kRedCard;
}
