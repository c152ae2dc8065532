// The random events: the event's picture (with its energy cost), the question and two answers
// on one page, the outcome with Continue on the other. The briefcase penalty after a caught
// bribe shows on the outcome page.
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/ui/change_colours.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "season/eventos_juego.h"

namespace scenes {

namespace {

using assets::textures::SeasonPicture;
using engine::TextAlignment;
namespace sl = season_look;

// Scene data of the answers: side by side, one line each; an interview's longer answers get
// a taller holder and a smaller type.
constexpr engine::Vector2 kAnswers{sl::kInnerWidth, 170};
constexpr engine::Vector2 kLongAnswers{sl::kInnerWidth, 250};
constexpr int kLongAnswerSize = 38;
constexpr int kTextSize = 50;
constexpr float kResultY = -1290;
constexpr float kIconSize = 360, kIconY = -48 - 100 - 24 - kIconSize / 2;

// The element fills its parent's share from `from` to `to` across, less `inset` all round.
void stretchAcross(engine::RectTransform& rect, float from, float to, float inset) {
  rect.setAnchors({from, 0}, {to, 1});
  rect.setSizeDelta({-2 * inset, -2 * inset});
  rect.setAnchoredPosition({0, 0});
}

// One answer button filling its half of the holder; its label follows the button's size.
engine::Text& answer(const std::string& name, engine::Transform& holder, float from, float to, engine::Color role,
                     std::function<void()> onClick) {
  engine::Button& button =
      look::button(name, holder, {{0.5f, 0.5f}, kAnswers, {0, 0}}, role, "Menu.Button.Yes", std::move(onClick));
  stretchAcross(*button.gameObject().getComponent<engine::RectTransform>(), from, to, look::kGap / 2);
  engine::GameObject& label = button.transform().find("Text")->gameObject();
  stretchAcross(*label.getComponent<engine::RectTransform>(), 0, 1, 18);
  return *label.getComponent<engine::Text>();
}

}  // namespace

void buildEvents(engine::Transform& canvas, MainMenuManager& hub) {
  engine::GameObject& object = sl::holder("EventosJuego", canvas);
  auto& panel = object.addComponent<EventosJuego>();
  engine::Ref<EventosJuego> ref(&panel);
  // Painted when the first event opens (the panel shows itself before it draws one).
  ui::onFirstShow(object, [ref] {
    if (!ref) return;
    ref->imgMaletin = sl::picture(SeasonPicture::Briefcase);
    ref->imgPatrocinio = sl::picture(SeasonPicture::Sponsor);
    ref->imgEventSociales = sl::picture(SeasonPicture::Party);
    ref->imgEntrevistas = sl::picture(SeasonPicture::Microphone);
    ref->imgEntrenos = sl::picture(SeasonPicture::Cone);
  });
  panel.tamanoRespuestasLargas = kLongAnswers;
  panel.fuenteRespuestasLargas = kLongAnswerSize;

  engine::Transform& card = sl::areaCard(object, sl::kFullBottom);
  ui::title("Titulo", card, {{0.5f, 1}, {sl::kInnerWidth, 100}, {0, -48 - 50}}, "Eventos.Titulo");
  // The picture, on a white disc for the briefcase, with the energy it costs beside it.
  panel.imgBlanca = &look::disc("ImgBlanca", card, {{0.5f, 1}, {kIconSize + 40, kIconSize + 40}, {0, kIconY}},
                                engine::Color::white());
  panel.imgBlanca->gameObject().setActive(false);
  panel.iconoEvento = &ui::icon("IconoEvento", card, {{0.5f, 1}, {kIconSize, kIconSize}, {0, kIconY}}, nullptr);
  engine::Image& badge = look::disc("IconoEnergia", card, {{0.5f, 1}, {190, 96}, {kIconSize / 2 + 150, kIconY + 90}},
                                    engine::Color::bytes(0x0B, 0x1A, 0x2E));
  ui::icon("Icono", badge.transform(), {{0, 0.5f}, {72, 72}, {16 + 36, 0}},
           engine::world().system<engine::TextureLibrary>().load("Iconos/energia"));
  panel.energia = &ui::text("Energia", badge.transform(), {{1, 0.5f}, {90, 80}, {-16 - 45, 0}}, "",
                            {look::kButton, look::kBad, TextAlignment::MiddleCenter, true});
  panel.iconoEnergia = &badge.gameObject();
  badge.gameObject().setActive(false);

  const float textTop = kIconY - kIconSize / 2 - 48;
  // The question page.
  engine::GameObject& question = ui::filling("PanelEvento", card).gameObject();
  panel.panelEvento = &question;
  panel.descripcion =
      &ui::text("Descripcion", question.transform(), {{0.5f, 1}, {sl::kInnerWidth, 700}, {0, textTop - 350}}, "",
                {kTextSize, look::kText, TextAlignment::MiddleCenter, true, true, ui::kBodyMinSize});
  auto& answers = ui::element("PanelBotones", question.transform(), {{0.5f, 0}, kAnswers, {0, 48 + 130}});
  panel.panelBotones = &answers;
  panel.respuesta1 = &answer("BotonAceptar", answers.transform(), 0, 0.5f, look::kPrimary, [ref] {
    if (ref) ref->BotonAceptar();
  });
  panel.respuesta2 = &answer("BotonNegarse", answers.transform(), 0.5f, 1, look::kSecondary, [ref] {
    if (ref) ref->BotonNegarse();
  });

  // The outcome page.
  engine::GameObject& outcome = ui::filling("PanelPostEvento", card).gameObject();
  panel.panelPostEvento = &outcome;
  panel.billete = &ui::lazyIcon("Billete", outcome.transform(), {{0.5f, 1}, {160, 160}, {-330, kResultY}}, [] {
                     return sl::picture(SeasonPicture::Banknote);
                   }).gameObject();
  panel.billete->setActive(false);
  panel.textPostEvento =
      &ui::text("TextPostEvento", outcome.transform(), {{0.5f, 1}, {sl::kInnerWidth, 560}, {0, textTop - 280}}, "",
                {kTextSize, look::kText, TextAlignment::MiddleCenter, true, true, ui::kBodyMinSize});
  panel.resultadoPostEvento =
      &ui::text("ResultadoPostEvento", outcome.transform(), {{0.5f, 1}, {sl::kInnerWidth, 200}, {0, kResultY}}, "",
                {look::kTitle, look::kText, TextAlignment::MiddleCenter, true, true, ui::kBodyMinSize});
  panel.resultadoPostEvento->gameObject().addComponent<ui::ChangeColours>();
  look::button("BotonContinuar", outcome.transform(), {{0.5f, 0}, {760, 170}, {0, 48 + 85}}, look::kPrimary,
               "Menu.Continuar", [ref] {
                 if (ref) ref->Continuar();
               });
  outcome.setActive(false);

  hub.panelEventos = &panel;
  object.setActive(false);
}

}  // namespace scenes
