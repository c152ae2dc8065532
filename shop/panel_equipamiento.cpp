/*
 * Fills the three tabs of owned items and moves the worn mark when one is equipped. The game
 * manager's owned lists drive everything, and the entry at place i of a list belongs to the button
 * at place i of the matching button list. Equipping has to keep several things in step: the
 * `equipado` marks, the button colours, the record and, for boots and hair, the figure and the
 * hub's photo. Hair changes of both kinds go through rebuildHair, which reads the colour from the
 * record, so a new colour is stored before the rebuild.
 */
#include "shop/panel_equipamiento.h"

#include <functional>

#include "career/hub_receivers.h"
#include "career/panel_no_energia.h"
#include "career/player_figure.h"
#include "core/audio_manager.h"
#include "core/button_click.h"
#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shop/bonus_lines.h"
#include "shop/equipamiento.h"
#include "shop/item_button.h"
#include "shop/panel_tienda.h"

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;
using Labeller = std::function<void(engine::GameObject& button, const EquipInfo& owned)>;

// Path from a tab's object to its scrolled content. A tab without it still gets its buttons
// filled; only the height is left alone.
constexpr const char* kContenido = "Scroll View/Viewport/Content";

// The owned and button lists can differ in length, so an entry without a button gives null, which
// the callers accept.
engine::GameObject* buttonAt(const std::vector<ObjectRef>& buttons, size_t i) {
  return i < buttons.size() ? buttons[i].get() : nullptr;
}

void paintButton(engine::GameObject* button, engine::Color colour) {
  if (auto* image = button ? button->getComponent<engine::Image>() : nullptr) image->color = colour;
}

// Switches on the button of every owned entry, with its labels, and marks the worn one;
// the list grows a row per owned entry from `height`.
void fill(const ObjectRef& tab, const std::vector<ObjectRef>& buttons, const std::vector<EquipInfo>& owned,
          float height, const Labeller& label) {
  engine::Transform* content = tab ? tab->transform().find(kContenido) : nullptr;
  auto* rect = content ? content->gameObject().getComponent<engine::RectTransform>() : nullptr;
  // The index runs over all entries, bought or not, so that each entry stays matched to its own
  // button.
  for (size_t i = 0; i < owned.size(); ++i) {
    engine::GameObject* button = buttonAt(buttons, i);
    if (owned[i].comprado) {
      height += PanelEquipamiento::kAlturaFila;
      // With three entries of which two are bought, a list starting at 0 ends 800 high, and the
      // hair list, starting at 400, ends 1200 high. With nothing bought the height is not written
      // at all.
      if (rect) rect->setSizeDelta({0, height});
      if (button) {
        button->setActive(true);
        if (label) label(*button, owned[i]);
      }
    }
    // This only ever paints the worn colour; buttons return to white in the equip methods.
    if (owned[i].equipado) paintButton(button, PanelEquipamiento::kEquipado);
  }
}

void setName(engine::GameObject& button, const std::string& name) {
  item_button::SetTextAt(&button, "Panel/Text", name);
}
void setBonus(engine::GameObject& button, const EquipInfo& item) {
  item_button::SetTextAt(&button, "Text (1)", LockerBonusLines(item));
}

// The shop's catalogue entry of that kind and index: the source of boots textures and hair
// models.
const EquipInfo* catalogueEntry(std::vector<EquipInfo> Equipamiento::*list, int i) {
  PanelTienda* tienda = PanelTienda::OfHub();
  Equipamiento* shop = tienda ? tienda->equipo.get() : nullptr;
  // Null also covers being away from the hub. Callers then fall back on the owned entry's own
  // texture or model.
  if (!shop || i < 0 || static_cast<size_t>(i) >= (shop->*list).size()) return nullptr;
  return &(shop->*list)[i];
}

// "Botas/Bota2" names the texture "Bota2".
std::string textureName(const std::string& path) {
  // Text without a slash comes back whole.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A sign of +1 puts the item on and -1 takes it off. The two cancel exactly: a potencia of 50 with
// a modPotencia of 5 goes to 55 and back to 50.
void moveBonuses(GamePersistentData& record, const EquipInfo& item, int sign) {
  record.potencia += sign * item.modPotencia;
  record.precision += sign * item.modPrecision;
  record.resistencia += sign * item.modResistencia;
}

void refreshPhoto() {
  if (CareerHub* hub = CareerHub::Find()) hub->UpdateOnlyFoto();
}

}  // namespace

// ---- Tabs ----------------------------------------------------------------------------

void PanelEquipamiento::openTab(const ObjectRef& tab) {
  PlayButtonClick();
  gameObject().setActive(true);
  // Callers pass one of these three members, so the matching tab goes on and the other two go off.
  for (const ObjectRef* each : {&panelBotas, &panelPelos, &panelAccesorios}) setActive(*each, *each == tab);
}

void PanelEquipamiento::BotonBotas() {
  openTab(panelBotas);
  fillBotas();
  GameManager* manager = GameManager::Instance();
  // Without a labeller only the rows, the height and the worn colour are set; names and swatches
  // wait for fillPelos, when the tab is opened.
  if (manager) fill(panelPelos, botonesPelos, manager->pelosComprados, kAlturaFila, nullptr);
  // Only the bonus lines are written here. The names and the empty-list notice come from
  // fillAccesorios.
  if (manager) fill(panelAccesorios, botonesAccesorios, manager->accesoriosComprados, 0, setBonus);
}

void PanelEquipamiento::BotonPelos() {
  openTab(panelPelos);
  fillPelos();
}

void PanelEquipamiento::BotonAccesorios() {
  openTab(panelAccesorios);
  fillAccesorios();
}

void PanelEquipamiento::fillBotas() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  fill(panelBotas, botonesBotas, manager->botasCompradas, 0, [](engine::GameObject& button, const EquipInfo& boots) {
    setName(button, engine::toUpper(boots.name));
    setBonus(button, boots);
  });
}

void PanelEquipamiento::fillPelos() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // The colour is read once and copied into the labeller, so the drop and the swatches all start
  // from the same value.
  const engine::Color hair = manager->GamePersistentData().Color();
  if (gota) gota->color = hair;
  fill(panelPelos, botonesPelos, manager->pelosComprados, kAlturaFila,
       [hair](engine::GameObject& button, const EquipInfo& style) {
         // The text key uses the style's own `indice`, not its place in the list: an `indice` of 7
         // reads "Tienda.Pelos.7".
         setName(button, GameText("Tienda.Pelos." + std::to_string(style.indice)));
         engine::Transform* swatch = button.transform().find("Image");
         if (auto* image = swatch ? swatch->gameObject().getComponent<engine::Image>() : nullptr)
           image->color = item_button::SwatchColour(hair);
       });
}

void PanelEquipamiento::fillAccesorios() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Set by the labeller, which fill calls only for a bought entry that has a button. A list full
  // of unbought entries therefore still shows the notice. Capturing by reference works because
  // fill has finished with the labeller when it returns.
  bool any = false;
  fill(panelAccesorios, botonesAccesorios, manager->accesoriosComprados, 0,
       [&any](engine::GameObject& button, const EquipInfo& accessory) {
         any = true;
         setName(button, engine::toUpper(accessory.name));
         setBonus(button, accessory);
       });
  if (noaccesoriosButton) noaccesoriosButton->gameObject().setActive(!any);
  if (noaccesoriosText) noaccesoriosText->gameObject().setActive(!any);
}

// ---- Equipping -----------------------------------------------------------------------

void PanelEquipamiento::EquiparBotas(int bota) { equipWithBonuses(true, bota); }
void PanelEquipamiento::EquiparAccesorios(int accesorio) { equipWithBonuses(false, accesorio); }

// Swaps the worn item of one kind and carries the difference into the record. With a potencia of
// 50 that includes worn boots of +3, choosing boots of +5 gives 47 and then 52.
void PanelEquipamiento::equipWithBonuses(bool boots, int i) {
  // Played before any check, so a tap that changes nothing is still heard.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(effectEquipar);
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  std::vector<EquipInfo>& owned = boots ? manager->botasCompradas : manager->accesoriosComprados;
  const std::vector<ObjectRef>& buttons = boots ? botonesBotas : botonesAccesorios;
  if (i < 0 || static_cast<size_t>(i) >= owned.size()) {
    engine::log::warning("PanelEquipamiento: no " + std::string(boots ? "boots " : "accessory ") + std::to_string(i));
    return;
  }
  // Choosing the worn item again ends here, without a new analytics event or a redressed figure.
  if (owned[i].equipado) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  // This pass must come before the marks change, because `equipado` is the only sign of whose
  // bonuses are in the record. Cleared first, the old bonuses would stay in for good.
  for (const EquipInfo& worn : owned)
    if (worn.equipado) moveBonuses(record, worn, -1);
  for (size_t j = 0; j < owned.size(); ++j) {
    if (j != static_cast<size_t>(i)) {
      owned[j].equipado = false;
      paintButton(buttonAt(buttons, j), engine::Color::white());
      continue;
    }
    EquipInfo& chosen = owned[j];
    chosen.equipado = true;
    paintButton(buttonAt(buttons, j), kEquipado);
    moveBonuses(record, chosen, +1);
    if (boots) {
      // The catalogue is read at the same place i as the owned list; the owned entry's texture
      // stands in when there is no catalogue entry.
      const EquipInfo* entry = catalogueEntry(&Equipamiento::botas, i);
      record.Botas(textureName(entry ? entry->textura : chosen.textura));
      // The figure is dressed from the record, so the record must already hold the new texture
      // name.
      if (jugador && jugador->cuerpo) footballer::DressBoots(*jugador->cuerpo, record.Botas());
      refreshPhoto();  // the hub's photo wears them too, at once
    }
    manager->AnalyticsEquipamiento(boots ? "Botas" : "Accesorio", chosen.name);
  }
}

// Hair carries no bonuses here, so only marks, record and figure change. All refusals come before
// the first change, which leaves the worn style as it was.
void PanelEquipamiento::EquiparPelos(int pelo) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(effectEquipar);
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  std::vector<EquipInfo>& owned = manager->pelosComprados;
  // An entry with the kNoDisponible name is refused like an index out of range, without a log
  // line.
  if (pelo < 0 || static_cast<size_t>(pelo) >= owned.size() || owned[pelo].name == kNoDisponible) return;
  EquipInfo& chosen = owned[pelo];
  // A style without a model is not worn: the figure would lose its hair.
  if (!GameManager::LoadPelo(chosen.indice)) {
    engine::log::warning("PanelEquipamiento: hair style " + std::to_string(chosen.indice) + " has no model");
    return;
  }
  for (size_t j = 0; j < owned.size(); ++j) {
    owned[j].equipado = j == static_cast<size_t>(pelo);
    paintButton(buttonAt(botonesPelos, j), owned[j].equipado ? kEquipado : engine::Color::white());
  }
  ::GamePersistentData& record = manager->GamePersistentData();
  // The catalogue is addressed by place in the list, while the model and the record's index use
  // the style's `indice`; the two numbers need not be equal.
  const EquipInfo* entry = catalogueEntry(&Equipamiento::pelos, pelo);
  record.Pelo(entry ? entry->objeto : chosen.objeto);
  record.PeloIndex(chosen.indice);
  rebuildHair(chosen.indice);
  refreshPhoto();
  manager->AnalyticsEquipamiento("Pelo", chosen.name);
}

bool PanelEquipamiento::rebuildHair(int style) {
  GameManager* manager = GameManager::Instance();
  const std::optional<std::string> model = GameManager::LoadPelo(style);
  if (!manager || !model) return false;
  // Without a figure there is nothing to replace, but the style does have a model, so the answer
  // is still true.
  if (!jugador || !jugador->posPelo) return true;
  engine::Transform& bone = jugador->posPelo->transform();
  // An earlier rebuild left its piece under the bone as kPelazo; before the first one, the
  // figure's own `pelo` is the piece to replace.
  engine::Transform* current = bone.find(kPelazo);
  if (!current && jugador->pelo) current = &jugador->pelo->transform();
  // The new piece stands where the old one did (a hair model sits on the head of a figure at
  // its own origin), so without one it takes the body's place.
  const engine::Transform* place = current ? current : jugador->cuerpo ? &jugador->cuerpo->transform() : &bone;
  engine::Ref<engine::GameObject> piece =
      engine::world().resources().instantiate(*model, place->position(), place->rotation());
  if (!piece) return false;
  piece->transform().setParent(&bone, true);
  // Coloured while it still carries the copy's name, by which styles 7 and 10 are told apart.
  footballer::TintHair(*piece, footballer::HairStyleOfCopy(piece->name()), manager->GamePersistentData().Color());
  // Set after parenting, so the scale of one is relative to the bone.
  piece->transform().setLocalScale({1, 1, 1});
  // The old piece goes only once the new one exists, so a failed copy leaves the figure its hair.
  if (current) engine::world().destroy(current->gameObject());
  // The next rebuild finds the piece by this name.
  piece->setName(kPelazo);
  jugador->pelo = piece;
  return true;
}

// ---- The hair colour -----------------------------------------------------------------

void PanelEquipamiento::CambiarColor() {
  PlayButtonClick();
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // The energy is paid when the palette opens, not when a colour is picked. With a stamina of 0
  // the palette stays shut and nothing is taken.
  if (manager->GamePersistentData().Stamina() <= 0) {
    if (panelNoEnergia) panelNoEnergia->Show();
    return;
  }
  setActive(panelColores, true);
  manager->RestarEnergia(1);
}

void PanelEquipamiento::ColorSelect(int color) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(effectEquipar);
  GameManager* manager = GameManager::Instance();
  if (!manager || color < 0 || static_cast<size_t>(color) >= colores.size()) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  // Stored first, because rebuildHair and the tint below both take the colour from the record.
  record.Color(colores[color]);
  // A worn style without a model keeps its piece, tinted.
  if (!rebuildHair(record.PeloIndex()) && jugador && jugador->pelo)
    footballer::TintHair(*jugador->pelo, record.PeloIndex(), record.Color());
  refreshPhoto();
  // Refills the hair tab, so the drop and the swatches take the new colour.
  BotonPelos();
  setActive(panelColores, false);
  manager->AnalyticsEquipamiento("Color", "Color");
  // Last, once the new colour is in the record.
  manager->SaveData();
}

// ---- Closing -------------------------------------------------------------------------

void PanelEquipamiento::close() {
  PlayButtonClick();
  gameObject().setActive(false);
  // The tabs go off along with the locker; openTab switches one back on at the next opening.
  setActive(panelBotas, false);
  setActive(panelPelos, false);
  setActive(panelAccesorios, false);
}

void PanelEquipamiento::Close() {
  close();
  // Equipping may have changed the statistics while the locker was open, and the player panel
  // takes them up here.
  if (jugador) jugador->UpdateDatos();
}

void PanelEquipamiento::CloseParaTienda() { close(); }
