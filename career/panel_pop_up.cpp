/*
 * Fills the pop-up for one of four types, saves the career and leaves the display to
 * GrowingPanel's routines. onCreate has to run first: it takes the canvas group, looks up the
 * particles and hides the object. Show then gathers the texts and the picture, writes them to the
 * UI and starts ShowCR; the two hooks stop the particles after the stay and set the normal size
 * after the shrinking.
 */
#include "career/panel_pop_up.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void PanelPopUp::onCreate() {
  _active = false;
  t = 0;
  takeCanvas();
  setLook(0, 0);
  if (engine::GameObject* effect = engine::GameObject::find("VFXPopUp"))
    _particles = effect->getComponent<engine::ParticleSystem>();
  gameObject().setActive(false);
}

void PanelPopUp::Show(int type) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  record.NotificationReward(false);
  restart();

  std::string headline, name, team, picture;
  switch (type) {
    case 1:
    case 2: {
      // An affinity gain: the bonus has already been added; the headline only tells it.
      const bool coach = type == 1;
      const bool plus = coach ? record.PlusEntrenador() : record.PlusAficion();
      headline = GameText(coach ? "Menu.Popup.Coach" : "Menu.Popup.Fan");
      headline.append(plus ? " +10" : " +5");
      name.assign(1, ' ');
      team.assign(1, ' ');
      picture = coach ? "Affinity/Coach" : "Affinity/Fan";
      break;
    }
    case 3: {
      headline = GameTextUpper("PopUp.Traspasado");
      name = engine::toUpper(record.Nombre());
      // Team numbers count from 1, so team 1 reads ligaJugador[0]; a number outside the table
      // leaves the team line empty.
      const int slot = record.Team();
      if (slot >= 1 && slot <= LeagueTable::kRows) team = engine::toUpper(manager->ligaJugador[slot - 1].Name());
      picture = "Affinity/contrato";
      setSize(kContractSize);
      break;
    }
    case 4:
      headline = GameTextUpper("PopUp.Reward");
      picture = "Affinity/notification";
      // Paid before the SaveData below, so 200 coins with 50 gained are saved as 250.
      record.Coins(record.Coins() + record.GainedCoins());
      break;
    default: engine::log::warning("PanelPopUp: no pop-up of type " + std::to_string(type)); break;
  }
  engine::setText(popUpText, headline);
  engine::setText(contractName, name);
  engine::setText(contractTeam, team);
  if (popUpImage && !picture.empty())
    popUpImage->sprite.texture = engine::world().system<engine::TextureLibrary>().load(picture);

  manager->SaveData();
  if (_particles) _particles->play();
  startRoutine(ShowCR());
}

void PanelPopUp::onStayOver() {
  if (_particles) _particles->stop();
}

// Runs for every type, though only the contract asks for the height of 1300. By now the scale is
// 0, so the change of size is not seen.
void PanelPopUp::onShrunk() { setSize(kSize); }

void PanelPopUp::setSize(engine::Vector2 size) {
  if (auto* rect = gameObject().getComponent<engine::RectTransform>()) rect->setSizeDelta(size);
}
