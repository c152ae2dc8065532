/*
 * Builds four pop-ups on the menu's canvas, all of them waiting unseen or to be started by their
 * own components. The growing pop-up and the affinity notice share one pair of scale and fade
 * curves, while the two video offers come from one template and differ in component, texts and
 * reward icon. Only the growing pop-up is stored in the hub; the others are reachable through
 * their objects in the scene. The offers need no caller to work their buttons, which hold refs to
 * the panel and its shade.
 */
#include "scenes/main_menu/pop_ups_builder.h"

#include "career/panel_no_dinero.h"
#include "career/panel_no_energia.h"
#include "career/panel_pop_up.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_affinity.h"
#include "scenes/main_menu/menu_look.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

namespace {

// Scene data of the growing pop-ups: a little past full size, then settling.
engine::AnimationCurve scaleCurve() {
  // The size peaks at 1.08 after 70% of the time and then falls back to 1. For the 730 × 520
  // notice that means about 788 × 562 at its largest, so the card needs some free room around it.
  return engine::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
}
// Fully opaque from 0.4 on, well before the size peaks at 0.7, so the overshoot is seen at full
// strength.
engine::AnimationCurve fadeCurve() { return engine::AnimationCurve({{0, 0, 0, 0}, {0.4f, 1, 0, 0}, {1, 1, 0, 0}}); }

void buildPopUp(engine::Transform& canvas, MainMenuManager& hub) {
  // The effect the pop-up plays while it shows.
  auto& effect = engine::GameObject::create("VFXPopUp");
  auto& particles = effect.addComponent<engine::ParticleSystem>();
  particles.loop = true;

  engine::RectTransform& card = ui::growingModal("PanelPopUp", canvas, PanelPopUp::kSize);
  auto& popUp = card.gameObject().addComponent<PanelPopUp>();
  engine::Transform& c = card.transform();
  // The picture hangs from the card's top edge and the three texts stand on its bottom edge, so a
  // change of PanelPopUp::kSize alters the space between them, not the margins.
  popUp.popUpImage = &ui::box("Imagen", c, {{0.5f, 1}, {260, 260}, {0, -180}}, engine::Color::white());
  popUp.popUpImage->raycastTarget = false;
  // Counted from the bottom, the texts take 205 to 355, 120 to 200 and 40 to 120: they nearly
  // touch, so a taller line has to push the others.
  popUp.popUpText = &ui::text("Titular", c, {{0.5f, 0}, {650, 150}, {0, 280}}, "",
                              {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  popUp.contractName = &ui::text("Nombre", c, {{0.5f, 0}, {650, 80}, {0, 160}}, "",
                                 {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  popUp.contractTeam = &ui::text("Equipo", c, {{0.5f, 0}, {650, 80}, {0, 80}}, "",
                                 {look::kBody, look::kTextSecondary, TextAlignment::MiddleCenter});
  popUp._scaleCurve = scaleCurve();
  popUp._fadeCurve = fadeCurve();
  hub.panelPopUp = &popUp;
}

void buildAffinityNotice(engine::Transform& canvas) {
  engine::RectTransform& card = ui::growingModal("PanelAffinity", canvas, {730, 520});
  auto& notice = card.gameObject().addComponent<PanelAffinity>();
  look::icon("Imagen", card.transform(), {{0.5f, 1}, {200, 200}, {0, -150}}, MenuIcon::Coach);
  ui::label("Texto", card.transform(), {{0.5f, 0}, {650, 200}, {0, 130}}, "Menu.Popup.YaUsado",
            {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  notice._scaleCurve = scaleCurve();
  notice._fadeCurve = fadeCurve();
  // Scale zero hides the notice while its object stays active; the scale curve starts from the
  // same 0.
  card.transform().setLocalScale({0, 0, 0});
}

// A panel with a video offer: its title, text, the video button and a close control.
template <class Panel>
void buildVideoOffer(engine::Transform& canvas, const char* name, const char* titleKey, const char* textKey,
                     const char* rewardIcon) {
  engine::Image& shade = ui::panel(name, canvas, look::kShade);
  auto& panel = shade.gameObject().addComponent<Panel>();
  // The button's handler outlives this function, so it keeps a ref and tests it before the call
  // instead of holding on to the local reference.
  engine::Ref<Panel> ref(&panel);
  engine::Image& card = ui::modalCard("Caja", shade.transform(), {{0.5f, 0.5f}, {900, 1000}, {0, 0}});
  engine::Transform& c = card.transform();
  ui::box("Icono", c, {{0.5f, 1}, {180, 180}, {0, -140}}, engine::Color::white()).sprite.texture =
      engine::world().system<engine::TextureLibrary>().load(rewardIcon);
  ui::label("Titulo", c, {{0.5f, 1}, {820, 120}, {0, -310}}, titleKey,
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  ui::label("Texto", c, {{0.5f, 1}, {820, 200}, {0, -470}}, textKey,
            {look::kBody, look::kText, TextAlignment::MiddleCenter});
  // Stacked from the bottom: the close button takes 48 to 208, then a gap of 24, and this one
  // takes 232 to 392.
  engine::Button& video = look::button("BotonVideo", c, {{0.5f, 0}, {760, 160}, {0, 48 + 160 + 24 + 80}},
                                       look::kPrimary, "Popup.VerVideo", [ref] {
                                         if (ref) ref->ShowVideo();
                                       });
  look::icon("Icono", video.transform(), {{0, 0.5f}, {90, 90}, {70, 0}}, MenuIcon::Video);
  // Closing switches off the shade, the parent of the card, so both vanish together. Panel itself
  // is not told; it needs ShowVideo only for the other button.
  engine::Ref<engine::GameObject> shadeRef(&shade.gameObject());
  look::button("BotonCerrar", c, {{0.5f, 0}, {760, 160}, {0, 48 + 80}}, look::kSecondary, "Opciones.Cerrar",
               [shadeRef] {
                 if (shadeRef) shadeRef->setActive(false);
               })
      .answersBackKey = true;
  shade.gameObject().setActive(false);
}

}  // namespace

void buildPopUps(engine::Transform& canvas, MainMenuManager& hub) {
  buildPopUp(canvas, hub);
  buildAffinityNotice(canvas);
  buildVideoOffer<PanelNoDinero>(canvas, "PanelNoDinero", "Popup.NoDinero.Titulo", "Popup.NoDinero.Texto",
                                 "Iconos/moneda");
  buildVideoOffer<PanelNoEnergia>(canvas, "PanelNoEnergia", "Popup.NoEnergia.Titulo", "Popup.NoEnergia.Texto",
                                  "Iconos/energia");
}

}  // namespace scenes
