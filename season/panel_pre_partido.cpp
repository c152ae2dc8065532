/*
 * Sets the stage for the next match from the two slots held in the manager, localTemp and
 * visitanteTemp. Show resolves both clubs, clears the footballers of the last showing, then places
 * and dresses the player's copy and a random opponent on opposite sides. Continue hides the labels
 * and loads the match. The loading_ flag ties the two together: Show clears it and Continue sets
 * it.
 */
#include "season/panel_pre_partido.h"

#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "season/kit_clash.h"
#include "season/league_rows.h"

namespace {
constexpr const char* kRivalBody = "CuerpoDefensa";

}  // namespace

void PanelPrePartido::Show() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const ::GamePersistentData& record = manager->GamePersistentData();
  const TeamsInfo* home = RowAtSlot(manager->ligaJugador, manager->localTemp);
  const TeamsInfo* away = RowAtSlot(manager->ligaJugador, manager->visitanteTemp);
  // Checked before anything is changed, so a bad slot leaves the panel and its earlier copies as
  // they were.
  if (!home || !away) {
    engine::log::warning("PanelPrePartido: the next match's slots are not clubs of the league");
    return;
  }
  if (localTeam) localTeam->setText(engine::toUpper(home->name));
  if (visitorTeam) visitorTeam->setText(engine::toUpper(away->name));
  gameObject().setActive(true);
  loading_ = false;

  // Without this, each showing would stand new footballers on top of the old ones. An entry may be
  // null, as copies are stored before they are checked.
  for (engine::Ref<engine::GameObject>& copy : copies_)
    if (copy) engine::world().destroyNow(*copy);
  copies_.clear();

  // Decides both sides and both kits. With localTemp 5, visitanteTemp 9 and the player's club 9,
  // atHome is false: the player stands at visitorPos in kits.visitante, the rival at localPos in
  // kits.local.
  const bool atHome = record.Team() == manager->localTemp;
  engine::GameObject* playerSpot = atHome ? localPos.get() : visitorPos.get();
  engine::GameObject* rivalSpot = atHome ? visitorPos.get() : localPos.get();
  const MatchKits kits = KitsOfMatch(*home, *away);

  if (playerSpot) {
    footballer::Dressed dressed = footballer::DressFootballer(
        cuerpoModelo, playerSpot->transform(), record, manager->equipaciones, atHome ? kits.local : kits.visitante);
    copies_.push_back(dressed.body);
    if (dressed.body)
      if (engine::Transform* bone = dressed.body->transform().find(footballer::kHeadTopBone))
        pospelo = &bone->gameObject();
  }
  // With no templates there is nothing to pick from, and the rival's side stays empty.
  if (rivalSpot && !rival.empty()) {
    const int i = engine::world().random().range(0, static_cast<int>(rival.size()));
    engine::Transform& spot = rivalSpot->transform();
    engine::Ref<engine::GameObject> copy =
        engine::world().resources().instantiate(rival[i], spot.position(), spot.rotation(), &spot);
    copies_.push_back(copy);
    engine::Transform* body = copy ? copy->transform().find(kRivalBody) : nullptr;
    if (body) footballer::DressKit(body->gameObject(), manager->equipaciones, atHome ? kits.visitante : kits.local);
  }
}

void PanelPrePartido::Continue() {
  // One match per showing, however often the button is pressed.
  if (loading_) return;
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Set only once the manager is found, so a press without one does not block later presses.
  loading_ = true;
  setActive(VS, false);
  setActive(localTeam, false);
  setActive(visitorTeam, false);
  setActive(continuar, false);
  manager->CargarPartido();
}
