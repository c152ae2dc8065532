/*
 * Builds four pieces of interface in code and connects each one's controlling component to the
 * texts, images and panels it will drive. Everything starts hidden. The loading screen, the
 * promotion and the save notice keep their component on a holder that stays active and switch off
 * an inner panel, while the options component sits on the very backdrop that is switched off.
 * Button callbacks reach their component through a Ref tested at each tap. Entrances are attached
 * before the panels are switched off.
 */
#include "scenes/core_panels.h"

#include "core/cross_promo_script.h"
#include "core/options_panel.h"
#include "core/pantalla_de_carga.h"
#include "core/save_failure_notice.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

// Two buttons side by side across a card's or a screen's width.
constexpr float halfWidth(float width) { return (width - ui::kGap) * 0.5f; }
// Distance of each button's centre from the middle, negated for the left one. With a width of 400
// and a gap of 20, say, each button is 190 wide and sits 105 out, so the left one spans -200 to
// -10 and the right one 10 to 200.
constexpr float halfOffset(float width) { return (halfWidth(width) + ui::kGap) * 0.5f; }

}  // namespace

// The match card and the training card share one place, and the training card is switched off
// here, so the match is what shows unless the component swaps them.
void buildLoadingPanel(engine::Transform& canvas) {
  auto& holder = ui::filling(PantallaDeCarga::kObjectName, canvas).gameObject();
  auto& screen = holder.addComponent<PantallaDeCarga>();
  screen.tiempoEspera = 2;
  engine::Image& panel = ui::background(holder.transform(), "Cargar");
  ui::title("Titulo", panel.transform(), {{0.5f, 0.84f}, {ui::kContentWidth, 140}, {0, 0}}, "Cargando");
  // The coming match on a card: the home club, a gold "-" in a badge, the away club.
  engine::Image& match = ui::card("Partido", panel.transform(), {{0.5f, 0.56f}, {ui::kContentWidth, 560}, {0, 0}});
  const float nameWidth = ui::kContentWidth - 2 * ui::kMargin;
  const ui::TextStyle clubStyle{56, ui::kText, engine::TextAlignment::MiddleCenter, true, true, ui::kBodyMinSize};
  // The names share the card's anchor, so their offsets count from its middle: this one, 140 tall
  // and raised 170, spans 100 to 240, between the badge's top at 40 and the card's edge at 280.
  // They are the panel's children, so switching the match card off does not switch them off.
  screen.local = &ui::text("Local", panel.transform(), {{0.5f, 0.56f}, {nameWidth, 140}, {0, 170}}, "", clubStyle);
  ui::pill("Insignia", match.transform(), {{0.5f, 0.5f}, {160, 80}, {0, 0}}, ui::kBackgroundTop);
  ui::text("Contra", match.transform(), {{0.5f, 0.5f}, {160, 80}, {0, 0}}, "-",
           {ui::kTitleSize, ui::kGold, engine::TextAlignment::MiddleCenter, true});
  screen.visitante =
      &ui::text("Visitante", panel.transform(), {{0.5f, 0.56f}, {nameWidth, 140}, {0, -170}}, "", clubStyle);
  // A training has no match to show: in place of its card, one with the training's picture.
  engine::Image& training = ui::card("Entreno", panel.transform(), {{0.5f, 0.56f}, {ui::kContentWidth, 560}, {0, 0}});
  ui::lazyIcon("Icono", training.transform(), {{0.5f, 0.5f}, {260, 260}, {0, 70}},
               [] { return ui::iconTexture(assets::textures::Icon::Training); });
  // The 60 is half the title's height, which puts its lower edge one margin above the card's
  // bottom.
  ui::title("Titulo", training.transform(), {{0.5f, 0}, {nameWidth, 120}, {0, ui::kMargin + 60}}, "Entrenos.Titulo");
  training.gameObject().setActive(false);
  screen.tarjetaPartido = &match.gameObject();
  screen.tarjetaEntreno = &training.gameObject();
  // A tip beneath, on its own card.
  ui::card("TarjetaConsejo", panel.transform(), {{0.5f, 0.2f}, {ui::kContentWidth, 340}, {0, 0}});
  // 170 is half the tip card's height and 36 half the icon's, so the icon's top edge lies one
  // margin below the card's. Its lower edge is at 98 less the margin, and the tip's text begins at
  // 50: a margin above 48 would make them overlap.
  ui::lazyIcon("IconoConsejo", panel.transform(), {{0.5f, 0.2f}, {72, 72}, {0, 170 - ui::kMargin - 36}},
               [] { return ui::iconTexture(assets::textures::Icon::Star); });
  screen.tips = &ui::text("Tips", panel.transform(), {{0.5f, 0.2f}, {nameWidth, 200}, {0, -50}}, "", ui::kBodyStyle);
  // The clubs' names lie over the card, not in it: the panel fades in as one.
  ui::entrance(panel.gameObject());
  screen.cargar = &panel.gameObject();
  panel.gameObject().setActive(false);
}

Opciones& buildOptionsPanel(engine::Transform& canvas) {
  constexpr float kCardWidth = 936, kInner = kCardWidth - 2 * ui::kMargin;
  constexpr float kRowHeight = 128, kRowStep = kRowHeight + ui::kGap, kSwitchWidth = 200;
  ui::Modal options = ui::modal("Opciones", canvas, "Panel", {kCardWidth, 1080});
  auto& panel = options.backdrop.gameObject().addComponent<Opciones>();
  engine::Ref<Opciones> panelRef(&panel);
  engine::Transform& card = options.card.transform();
  ui::title("Titulo", card, {{0.5f, 1}, {kInner, 120}, {0, -ui::kMargin - 60}}, "Opciones.Titulo");
  const char* rows[][2] = {
      {"SliderSound", "Opciones.Sonido"}, {"SliderMusic", "Opciones.Musica"}, {"SliderVfx", "Opciones.Efectos"}};
  // Rows from under the title down, each a label and its switch on a darker band.
  float y = -ui::kMargin - 120 - ui::kGap - kRowHeight * 0.5f;
  for (auto& [slider, key] : rows) {
    ui::pill(std::string("Fila") + slider, card, {{0.5f, 1}, {kInner, kRowHeight}, {0, y}},
             engine::Color{ui::kBackgroundTop.r, ui::kBackgroundTop.g, ui::kBackgroundTop.b, 0.5f});
    // The three gaps are the one before the label, the one between label and switch, and the one
    // after the switch. With an inner width of 840 and a gap of 24, say, the label is 568 wide and
    // spans -396 to 172, and the switch spans 196 to 396.
    const float labelWidth = kInner - kSwitchWidth - 3 * ui::kGap;
    ui::label(std::string("Etiqueta") + slider, card,
              {{0.5f, 1}, {labelWidth, kRowHeight - 16}, {-kInner * 0.5f + ui::kGap + labelWidth * 0.5f, y}}, key,
              {ui::kBodySize, ui::kText, engine::TextAlignment::MiddleLeft, false, true, ui::kBodyMinSize});
    ui::toggleSlider(slider, card,
                     {{0.5f, 1}, {kSwitchWidth, 88}, {kInner * 0.5f - ui::kGap - kSwitchWidth * 0.5f, y}});
    // Offsets are negative because rows hang from the card's top. With a margin of 48 and a gap of
    // 24, say, the centres fall at -256, -408 and -560. A fourth row would need a taller card or
    // less room for the buttons, which are placed from the bottom.
    y -= kRowStep;
  }
  // Centre of the lowest button, measured from a card's bottom edge. The confirmation box reuses
  // it, as its buttons are anchored to the bottom too.
  const float buttonY = ui::kMargin + ui::kButtonHeight * 0.5f;
  ui::destructiveButton("BotonReset", card,
                        {{0.5f, 0}, {kInner, ui::kButtonHeight}, {0, buttonY + ui::kButtonHeight + ui::kGap}},
                        "Opciones.Reiniciar", [panelRef] {
                          if (panelRef) panelRef->ResetPartida();
                        });
  ui::primaryButton("BotonCerrar", card, {{0.5f, 0}, {kInner, ui::kButtonHeight}, {0, buttonY}}, "Opciones.Cerrar",
                    [panelRef] {
                      if (panelRef) panelRef->Close();
                    })
      .answersBackKey = true;

  // A child of the options backdrop, so the question disappears along with the options whenever
  // they are hidden.
  ui::Modal confirm = ui::modal("PanelConfirmacion", options.backdrop.transform(), "Caja", {kCardWidth, 600});
  engine::Transform& box = confirm.card.transform();
  ui::bodyText("Pregunta", box, {{0.5f, 1}, {kInner, 260}, {0, -ui::kMargin - 130}}, "Opciones.Confirmacion");
  ui::destructiveButton("BotonSi", box,
                        {{0.5f, 0}, {halfWidth(kInner), ui::kButtonHeight}, {-halfOffset(kInner), buttonY}},
                        "Opciones.Si", [panelRef] {
                          // The answer travels as a fixed word, separate from the text key that
                          // labels the button, so changing the label does not change what
                          // Respuesta receives.
                          if (panelRef) panelRef->Respuesta("Si");
                        });
  ui::primaryButton("BotonNo", box, {{0.5f, 0}, {halfWidth(kInner), ui::kButtonHeight}, {halfOffset(kInner), buttonY}},
                    "Opciones.No", [panelRef] {
                      if (panelRef) panelRef->Respuesta("No");
                    });
  ui::entrance(options.backdrop.gameObject(), options.card.rectTransform());
  ui::entrance(confirm.backdrop.gameObject(), confirm.card.rectTransform());
  panel.panelConfirmacion = &confirm.backdrop.gameObject();
  // Switched off on its own as well as through its parent; otherwise opening the options would
  // show the question at once.
  confirm.backdrop.gameObject().setActive(false);
  options.backdrop.gameObject().setActive(false);
  return panel;
}

void buildCrossPromotion(engine::Transform& canvas) {
  auto& holder = ui::filling("CrossPromo", canvas).gameObject();
  auto& promo = holder.addComponent<CrossPromoScript>();
  engine::Ref<CrossPromoScript> promoRef(&promo);
  // The pop-up: the downloaded picture framed by a card, and the two choices beneath.
  constexpr float kFrameWidth = 936, kFrameHeight = 1248, kPictureInset = 24, kFrameRaise = 120;
  ui::Modal popUp = ui::modal("PopUp", holder.transform(), "Marco", {kFrameWidth, kFrameHeight});
  // Centred, a frame 1248 tall would end at -624; raised by 120 it ends at -504, which leaves room
  // for the buttons below. Their height includes the same raise, so the two move together.
  popUp.card.rectTransform()->setAnchoredPosition({0, kFrameRaise});
  // The inset is taken from both sides, which leaves a picture of 888 by 1200 and a border of 24
  // all round.
  auto& picture =
      ui::element("Imagen", popUp.card.transform(),
                  {{0.5f, 0.5f}, {kFrameWidth - 2 * kPictureInset, kFrameHeight - 2 * kPictureInset}, {0, 0}})
          .gameObject();
  promo.img = &picture.addComponent<engine::RawImage>();
  // Just under the frame, placed from the screen's middle as the frame is.
  const float buttonY = kFrameRaise - kFrameHeight * 0.5f - ui::kMargin - ui::kButtonHeight * 0.5f;
  const engine::Vector2 buttonSize{halfWidth(ui::kContentWidth), ui::kButtonHeight};
  // The buttons belong to the backdrop, not to the card, so moving the card by itself would not
  // carry them along.
  ui::primaryButton("BotonJugarPromo", popUp.backdrop.transform(),
                    {{0.5f, 0.5f}, buttonSize, {-halfOffset(ui::kContentWidth), buttonY}}, "CrossPromo.Jugar",
                    [promoRef] {
                      if (promoRef) promoRef->OnClickPlay();
                    });
  ui::secondaryButton("BotonCerrarPromo", popUp.backdrop.transform(),
                      {{0.5f, 0.5f}, buttonSize, {halfOffset(ui::kContentWidth), buttonY}}, "CrossPromo.Cerrar",
                      [promoRef] {
                        if (promoRef) promoRef->OnClickQuit();
                      })
      .answersBackKey = true;
  ui::entrance(popUp.backdrop.gameObject(), popUp.card.rectTransform());
  popUp.backdrop.gameObject().setActive(false);
}

}  // namespace scenes

namespace scenes {

SaveFailureNotice& buildSaveFailureNotice(engine::Transform& owner) {
  constexpr int kAboveEveryScene = 1000;
  constexpr float kHeight = 200, kMarkWidth = 12;
  auto& holder = engine::GameObject::create("AvisoGuardado", &owner);
  holder.addComponent<engine::RectTransform>();
  holder.addComponent<engine::Canvas>().sortOrder = kAboveEveryScene;
  auto& notice = holder.addComponent<SaveFailureNotice>();
  notice.shownSeconds = 6;
  // A card at the top, clear of the screen's edge, marked in the colour of a bad change; it
  // takes no touch, so the scene under it plays on.
  const ui::Place atTheTop{{0.5f, 1}, {ui::kContentWidth, kHeight}, {0, -ui::kMargin - kHeight / 2}};
  // A plain element that groups the card, the mark and the text, so that one switch hides or shows
  // all three. Half the height in its offset puts the top edge one margin below the screen's.
  engine::RectTransform& panel = ui::element("Aviso", holder.transform(), atTheTop);
  engine::Image& card = ui::card("Tarjeta", panel.transform(), {{0.5f, 0.5f}, {ui::kContentWidth, kHeight}, {0, 0}});
  // The flag belongs to a single image, so the card and the mark each have to clear it.
  card.raycastTarget = false;
  const float markX = -ui::kContentWidth / 2 + ui::kMargin / 2;
  ui::box("Marca", panel.transform(), {{0.5f, 0.5f}, {kMarkWidth, kHeight - ui::kMargin}, {markX, 0}}, ui::kBad)
      .raycastTarget = false;
  // The text is narrower by both margins and the mark, and shifted right by half the mark. With a
  // content width of 960 and a margin of 48, say, it is 852 wide and spans -420 to 432: a margin
  // plus the mark's 12 on the left, a margin on the right.
  const ui::Place besideTheMark{
      {0.5f, 0.5f}, {ui::kContentWidth - 2 * ui::kMargin - kMarkWidth, kHeight - ui::kMargin}, {kMarkWidth / 2, 0}};
  notice.message = &ui::text("Texto", panel.transform(), besideTheMark, "", ui::kBodyStyle);
  ui::entrance(panel.gameObject(), card.rectTransform());
  notice.panel = &panel.gameObject();
  // The holder stays active, so the component on it can still switch this panel on.
  panel.gameObject().setActive(false);
  return notice;
}

}  // namespace scenes
