// The newspaper: a sports paper's front page (the red masthead, the date line, a big black
// headline, the photo of the ground, the article) that spins in from the side after the
// results, with Continue at its foot.
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "season/panel_periodico.h"

namespace scenes {

namespace {

using assets::textures::SeasonPicture;
using engine::Color;
using engine::TextAlignment;
namespace sl = season_look;

// Scene data of the newspaper: it comes in from the right, spinning twice and growing, in
// half a second.
engine::AnimationCurve animPos() { return engine::AnimationCurve::easeInOut(0, 1400, 1, 0); }
engine::AnimationCurve animScale() { return engine::AnimationCurve::easeInOut(0, 0.2f, 1, 1); }
engine::AnimationCurve animRot() { return engine::AnimationCurve::easeInOut(0, 720, 1, 0); }
constexpr float kPosSpeed = 2;

// The paper's look.
constexpr Color kPaper = Color::bytes(0xF4, 0xEF, 0xE4);
constexpr Color kInk = Color::bytes(0x1A, 0x1A, 0x1A);
constexpr Color kInkSoft = Color::bytes(0x3C, 0x3C, 0x3C);
constexpr Color kMasthead = Color::bytes(0xC8, 0x1E, 0x2D);
constexpr float kSheetWidth = sl::kCardWidth, kSheetHeight = sl::kAreaTop - sl::kFullBottom;
constexpr float kInner = kSheetWidth - 2 * look::kMargin;

}  // namespace

void buildNewspaper(engine::Transform& canvas, MainMenuManager&) {
  engine::GameObject& object = sl::holder("PanelPeriodico", canvas);
  auto& panel = object.addComponent<PanelPeriodico>();
  engine::Ref<PanelPeriodico> ref(&panel);
  panel.animPos = animPos();
  panel.animScale = animScale();
  panel.animRot = animRot();
  panel.posSpeed = kPosSpeed;

  // The sheet turns about its centre, which stands at the middle of the area.
  auto& sheetHolder = ui::element("Hoja", object.transform(),
                                  {{0.5f, 0}, {kSheetWidth, kSheetHeight}, {0, sl::kFullBottom + kSheetHeight / 2}});
  engine::Image& sheet =
      look::card("Diario", sheetHolder.transform(), {{0.5f, 0.5f}, {kSheetWidth, kSheetHeight}, {0, 0}}, kPaper);
  engine::Transform& s = sheet.transform();
  panel.diario = &sheet.gameObject();

  // Masthead and date line.
  engine::Image& masthead = ui::box("Cabecera", s, {{0.5f, 1}, {kSheetWidth - 24, 170}, {0, -12 - 85}}, kMasthead);
  ui::label("Nombre", masthead.transform(), {{0.5f, 0.5f}, {kInner, 130}, {0, 0}}, "Periodico.Cabecera",
            {90, Color::white(), TextAlignment::MiddleCenter, true, true, ui::kTitleMinSize});
  ui::label("Edicion", s, {{0.5f, 1}, {kInner, 48}, {0, -12 - 170 - 12 - 24}}, "Periodico.Edicion",
            {look::kSmall, kInkSoft, TextAlignment::MiddleCenter, true});
  ui::box("Filete", s, {{0.5f, 1}, {kInner, 5}, {0, -12 - 170 - 12 - 48 - 12}}, kInk).raycastTarget = false;

  // Headline, photo, article.
  panel.titular = &ui::text("Titular", s, {{0.5f, 1}, {kInner, 300}, {0, -280 - 150}}, "",
                            {76, kInk, TextAlignment::MiddleCenter, true, true, ui::kTitleMinSize});
  engine::Image& photo = ui::lazyIcon("Foto", s, {{0.5f, 1}, {kInner, kInner / 2}, {0, -600 - kInner / 4}},
                                      [] { return sl::picture(SeasonPicture::StadiumPhoto); });
  photo.raycastTarget = false;
  ui::box("Filete2", s, {{0.5f, 1}, {kInner, 3}, {0, -600 - kInner / 2 - 24}}, kInk).raycastTarget = false;
  panel.descripcion = &ui::text("Descripcion", s, {{0.5f, 1}, {kInner, 330}, {0, -600 - kInner / 2 - 48 - 165}}, "",
                                {look::kBody, kInkSoft, TextAlignment::UpperLeft, false, true, ui::kBodyMinSize});

  look::button("BotonContinuar", s, {{0.5f, 0}, {760, 150}, {0, 36 + 75}}, look::kPrimary, "Menu.Continuar", [ref] {
    if (ref) ref->Continuar();
  });

  // Off-screen where the slide-in starts: switching the newspaper on does not show the sheet.
  s.setLocalPosition({panel.animPos.evaluate(0), 0, 0});
  object.setActive(false);
}

}  // namespace scenes
