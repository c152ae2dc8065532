// The end of the season, over the whole screen: the final place with its message (and the cup
// for a first place), the clubs that go up and down in the player's country, and the choice
// between staying and one of five offers, each a card with its country's flag and the club's
// kit.
#include "assets/textures/flag_textures.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "season/fin_liga.h"

namespace scenes {

namespace {

using assets::textures::Icon;
using engine::TextAlignment;
namespace sl = season_look;

// Upper edge of the card: 48 units below the top of a screen 1920 high, at 1872.
constexpr float kTop = 1920 - 48;
constexpr engine::Color kShade = engine::Color::bytes(0x14, 0x2A, 0x4C);
// The countries of `paises` and of the offer cards, in order.
constexpr const char* kCountries[5] = {"Alemania", "Francia", "Inglaterra", "Italia", "España"};

// The country becomes part of the texture's path, so the names in kCountries have to match the
// flag textures letter for letter, accents included.
engine::TexturePtr flag(const char* country) {
  return engine::world().system<engine::TextureLibrary>().load(std::string("Banderas/") + country);
}

// Pages fill the same card and would cover one another. The message page is the one left on;
// buildMoves and buildOffers switch theirs off, and FinLiga keeps a ref to each page.
engine::GameObject& screen(const char* name, engine::Transform& card, const char* titleKey) {
  engine::GameObject& page = ui::filling(name, card).gameObject();
  ui::title("Titulo", page.transform(), {{0.5f, 1}, {sl::kInnerWidth, 110}, {0, -48 - 55}}, titleKey);
  return page;
}

void continueButton(engine::Transform& page, std::function<void()> onClick) {
  look::button("BotonContinuar", page, {{0.5f, 0}, {760, 170}, {0, 48 + 85}}, look::kPrimary, "Menu.Continuar",
               std::move(onClick));
}

void buildMessage(engine::Transform& card, FinLiga& panel, const engine::Ref<FinLiga>& ref) {
  engine::GameObject& page = screen("PantallaFinLiga", card, "FinLiga.Titulo");
  panel.pantallaFinLiga = &page;
  panel.imagenCopa =
      &look::icon("Copa", page.transform(), {{0.5f, 1}, {420, 420}, {0, -200 - 210}}, Icon::Trophy).gameObject();
  // The cup starts hidden because the same page serves every final place. Its space, 200 to 620
  // below the top, stays reserved, so the message at 660 does not move.
  panel.imagenCopa->setActive(false);
  panel.mensaje = &ui::text("Mensaje", page.transform(), {{0.5f, 1}, {sl::kInnerWidth, 700}, {0, -660 - 350}}, "",
                            {56, look::kText, TextAlignment::MiddleCenter, true, true, ui::kBodyMinSize});
  continueButton(page.transform(), [ref] {
    if (ref) ref->BotonContinueAPantallaDeAscensosYDespcensos();
  });
}

// One division's moves: its heading and two pairs of lines, each a label over two names.
void division(engine::Transform& page, const char* headingKey, float top, float height,
              std::initializer_list<
                  std::tuple<const char*, engine::Color, engine::Ref<engine::Text>*, engine::Ref<engine::Text>*>>
                  groups) {
  // `top` is the box's upper edge while a place takes its centre, hence the half height: top -190
  // and height 330 give a centre at -355.
  engine::Image& box =
      look::card(headingKey, page, {{0.5f, 1}, {sl::kInnerWidth, height}, {0, top - height / 2}}, kShade);
  box.raycastTarget = false;
  engine::Transform& b = box.transform();
  ui::label("Division", b, {{0.5f, 1}, {sl::kInnerWidth - 48, 64}, {0, -16 - 32}}, headingKey,
            {look::kButton, look::kGold, TextAlignment::MiddleCenter, true});
  // Two columns with 24 at both sides and between them. An inner width of 888, for example, gives
  // (888 - 72) / 2 = 408 for each.
  const float columnWidth = (sl::kInnerWidth - 3 * 24) / 2;
  int column = 0;
  for (const auto& [labelKey, colour, first, second] : groups) {
    // A single group stands in the middle. Of two, the first goes left and the second right, at
    // ±216 in the example above. There is room for two at most: a third would land on top of the
    // second.
    const float x = groups.size() == 1 ? 0 : column == 0 ? -(columnWidth + 24) / 2 : (columnWidth + 24) / 2;
    ui::label(std::string(labelKey) + "Etiqueta", b, {{0.5f, 1}, {columnWidth, 52}, {x, -100 - 26}}, labelKey,
              {look::kSmall, colour, TextAlignment::MiddleCenter, true});
    // The names are written through the pointers into FinLiga's own fields, which must therefore
    // belong to a live panel during the call. Shrinking to kSmallMinSize lets a long club name
    // keep to its column; the second name ends 300 below the box's top, so the box has to be
    // taller than that.
    const ui::TextStyle names{look::kBody, look::kText, TextAlignment::MiddleCenter, false, true, ui::kSmallMinSize};
    *first = &ui::text(std::string(labelKey) + "1", b, {{0.5f, 1}, {columnWidth, 64}, {x, -164 - 32}}, "", names);
    *second = &ui::text(std::string(labelKey) + "2", b, {{0.5f, 1}, {columnWidth, 64}, {x, -236 - 32}}, "", names);
    ++column;
  }
}

void buildMoves(engine::Transform& card, FinLiga& panel, const engine::Ref<FinLiga>& ref) {
  engine::GameObject& page = screen("PantallaDeAscensos", card, "FinLiga.Ascensos");
  panel.pantallaDeAscensos = &page;
  engine::Transform& p = page.transform();
  // Each box starts 330 + 24 = 354 below the one before: tops at -190, -544 and -898, and the last
  // one ends at -1228.
  constexpr float kBox = 330, kFirst = -190;
  division(p, "FinLiga.Division1", kFirst, kBox,
           {{"FinLiga.Campeones", look::kGold, &panel.campeon, &panel.subcampeon},
            {"FinLiga.Descienden", look::kBad, &panel.baja1a21, &panel.baja1a22}});
  division(p, "FinLiga.Division2", kFirst - kBox - 24, kBox,
           {{"FinLiga.Ascienden", look::kGood, &panel.sube2a11, &panel.sube2a12},
            {"FinLiga.Descienden", look::kBad, &panel.baja2a31, &panel.baja2a32}});
  // The third division has one group only, the clubs going up, which division() centres.
  division(p, "FinLiga.Division3", kFirst - 2 * (kBox + 24), kBox,
           {{"FinLiga.Ascienden", look::kGood, &panel.sube3a21, &panel.sube3a22}});
  // The button added next is a child of this page, so it stays hidden with it although it is
  // created after the switch.
  page.setActive(false);
  continueButton(p, [ref] {
    if (ref) ref->OfertasFinTemporada();
  });
}

// A club's card, a button: flag, kit icon, name, and the division and salary lines.
struct ClubCard {
  // Plain pointers into the scene, which owns the objects. The struct only carries them from
  // clubCard to the caller, which stores them in FinLiga before the function ends.
  engine::GameObject* card = nullptr;
  engine::Image* flag = nullptr;
  engine::Image* kit = nullptr;
  engine::Text* name = nullptr;
  engine::Text* division = nullptr;
  engine::Text* salary = nullptr;
};
ClubCard clubCard(const std::string& name, engine::Transform& page, float top, float height, engine::Color colour,
                  std::function<void()> onClick) {
  // The label key is empty because the card brings its own texts; the whole card is the touch
  // area.
  engine::Button& button = look::button(name, page, {{0.5f, 1}, {sl::kInnerWidth, height}, {0, top - height / 2}},
                                        colour, "", std::move(onClick));
  engine::Transform& c = button.transform();
  ClubCard built;
  built.card = &button.gameObject();
  built.flag = &ui::box("Bandera", c, {{0, 0.5f}, {96, 64}, {24 + 48, 0}}, engine::Color::white());
  built.kit = &ui::box("Equipacion", c, {{0, 0.5f}, {110, 110}, {24 + 96 + 24 + 55, 0}}, engine::Color::white());
  // The pictures let touches through to the button on which they lie.
  built.flag->raycastTarget = built.kit->raycastTarget = false;
  // The texts start after the flag (24 to 120) and the kit (144 to 254) plus a gap of 24, at 278,
  // and end 24 before the right edge.
  const float textX = 24 + 96 + 24 + 110 + 24, textWidth = sl::kInnerWidth - textX - 24;
  built.name = &ui::text("Nombre", c, {{0, 1}, {textWidth, 64}, {textX + textWidth / 2, -16 - 32}}, "",
                         {look::kButton, look::kText, TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});
  const ui::TextStyle line{look::kSmall, look::kText, TextAlignment::MiddleLeft, false, true, ui::kSmallMinSize};
  // Division and salary share the lower line, half the text width each; the 12 taken off each box
  // keeps a long division from running into the salary.
  const float half = textWidth / 2;
  built.division = &ui::text("Division", c, {{0, 0}, {half - 12, 48}, {textX + half / 2, 16 + 24}}, "", line);
  built.salary = &ui::text("Sueldo", c, {{0, 0}, {half - 12, 48}, {textX + half + half / 2, 16 + 24}}, "", line);
  return built;
}

void buildOffers(engine::Transform& card, FinLiga& panel, const engine::Ref<FinLiga>& ref) {
  engine::GameObject& page = screen("PantallaFichajes", card, "FinLiga.Ofertas");
  panel.pantallaFichajes = &page;
  engine::Transform& p = page.transform();
  constexpr float kStay = 210, kOffer = 190, kGap = 20;
  // Staying uses the same card as the offers, only higher and in the primary colour. Its flag goes
  // to the panel as a field, because the player's country is not known while the scene is built.
  ClubCard stay = clubCard("BotonQuedarse", p, -190, kStay, look::kPrimary, [ref] {
    if (ref) ref->BotonContinuar();
  });
  panel.continuar = stay.name;
  panel.divisionContinuar = stay.division;
  panel.sueldoContinuar = stay.salary;
  panel.iconoContinuar = stay.kit;
  panel.paisContinuar = stay.flag;
  // The card for staying ends at -400, so the heading starts at -424. The offers follow from -496
  // in steps of 210, and the fifth ends at -1526.
  const float othersTop = -190 - kStay - 24;
  ui::label("Otras", p, {{0.5f, 1}, {sl::kInnerWidth, 60}, {0, othersTop - 30}}, "FinLiga.OtrasOfertas",
            {look::kBody, look::kTextSecondary, TextAlignment::MiddleCenter});
  // One handler per offer, in the order of the cards: the first entry belongs to Oferta1. The loop
  // needs five entries here and in kCountries.
  void (FinLiga::*signs[5])() = {&FinLiga::BotonFichaje1, &FinLiga::BotonFichaje2, &FinLiga::BotonFichaje3,
                                 &FinLiga::BotonFichaje4, &FinLiga::BotonFichaje5};
  for (int i = 0; i < 5; ++i) {
    // Copied out so that the handler captures the method pointer itself; the array is gone once
    // this function returns.
    auto sign = signs[i];
    ClubCard offer = clubCard("Oferta" + std::to_string(i + 1), p, othersTop - 60 - 12 - i * (kOffer + kGap), kOffer,
                              look::kSecondary, [ref, sign] {
                                if (ref) (ref.get()->*sign)();
                              });
    // Offer flags are fixed by position, so card 0 shows Alemania and card 4 España. The clubs put
    // into `ofertas` have to follow that order.
    offer.flag->sprite.texture = flag(kCountries[i]);
    // The order differs from ClubCard's: salary comes before division here. Both are texts, so
    // swapping them would compile and show each value in the other's place.
    panel.ofertas[i] = {offer.card, offer.name, offer.salary, offer.division, offer.kit};
  }
  page.setActive(false);
}

}  // namespace

void buildSeasonEnd(engine::Transform& canvas, MainMenuManager& hub) {
  engine::GameObject& object = sl::holder("FinLiga", canvas);
  auto& panel = object.addComponent<FinLiga>();
  engine::Ref<FinLiga> ref(&panel);
  // The same list feeds the offer cards, so an index means the same country in `paises` and in
  // `ofertas`.
  for (int i = 0; i < 5; ++i) panel.paises[i] = flag(kCountries[i]);
  // Over the whole screen: the standings ranked just before it stay behind, unseen.
  ui::background(object.transform());
  engine::Transform& card = sl::areaCard(object, sl::kFullBottom, kTop);
  // The three builders run in the order in which the player sees the pages: message, moves,
  // offers. Each gets the ref for its buttons, and the buttons only call FinLiga's methods.
  buildMessage(card, panel, ref);
  buildMoves(card, panel, ref);
  buildOffers(card, panel, ref);
  hub.panelfin = &panel;
  // Switched off last, with the fields and handlers in place; the hub finds the panel through
  // panelfin.
  object.setActive(false);
}

}  // namespace scenes
