// The new career: the five offers drawn and shown, the name and shirt-number steps, and the
// club choice that fills the 240 league rows and signs the player.
#include <gtest/gtest.h>

#include "core/game_text.h"
#include "core/teams_db.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/text/text_case.h"
#include "engine/ui/image.h"
#include "menu/dorsal_input.h"
#include "menu/panel_inicio_juego.h"
#include "menu_test.h"
#include "scenes/ui/style.h"

namespace {

// Drives the career start from outside, by typing and tapping as a player would, and reads the
// results back from the panel's fields, the record and the league tables. Random offers are made
// predictable by scripting the world's draws and then running the panel's drawing step again. The
// main menu has to be open before panel() or colourOf() is used, since both look into the loaded
// scene. One test stands apart: the parser of shirt numbers is checked alone, without a game.
class NewCareer : public test::MenuTest {
 protected:
  PanelInicioJuego& panel() { return *hub().panelInicio; }
  static constexpr const char* kScreen = "Canvas/PanelInicioJuego/";
  // Of a graphic under the career start's screen.
  engine::Color colourOf(const std::string& path) {
    // A missing object or one without a graphic fails the test with its path and gives back the
    // clear colour, so the test goes on instead of crashing.
    engine::GameObject* found = engine::GameObject::find(kScreen + path);
    engine::Graphic* graphic = found ? found->getComponent<engine::Graphic>() : nullptr;
    EXPECT_NE(graphic, nullptr) << path;
    return graphic ? graphic->color : engine::Color::clear();
  }
};

TEST_F(NewCareer, FiveThirdDivisionOffersOneACountryInScreenOrder) {
  openMainMenu();
  // The panel's start again, with the draws of Spain, Germany, France, Italy and England.
  world.random().script({36, 84, 132, 180, 228});
  // Called by hand because the menu is already open: the draws scripted above are taken by this
  // second start.
  panel().onFirstFrame();
  EXPECT_EQ(panel().opcion1, 36);
  EXPECT_EQ(panel().opcion2, 84);
  EXPECT_EQ(panel().opcion3, 132);
  EXPECT_EQ(panel().opcion4, 180);
  EXPECT_EQ(panel().opcion5, 228);
  // The screen's order is not the draw order: slots 0 to 4 show the second, third, fifth, fourth
  // and first draw, so slot 2 holds 228, the English club.
  const int screenKeys[] = {84, 132, 228, 180, 36};
  for (int slot = 0; slot < 5; ++slot) {
    const std::string key = std::to_string(screenKeys[slot]);
    const PanelInicioJuego::Oferta& offer = panel().ofertas[slot];
    EXPECT_EQ(offer.equipo->text(), engine::toUpper(*TeamsDB::GetTeamName("name", key)));
    EXPECT_EQ(offer.division->text().substr(0, 1), "3") << "the division, then at once its word";
    EXPECT_EQ(offer.division->text().substr(1), GameText("Inicio.Division"));
    std::string salary = GameText("Fichar.Sueldo");
    salary.append(": 20");
    EXPECT_EQ(offer.sueldo->text(), salary);
    ASSERT_TRUE(offer.team->sprite.texture);
    std::string icon;
    // No break on a match: several kits can share a name, and the last one decides the icon
    // expected.
    for (const Equipaciones& kit : manager().equipaciones)
      if (kit.name == *TeamsDB::GetTeamLocalEquip("equipLocal", key)) icon = kit.iconoEquipacion;
    EXPECT_EQ(offer.team->sprite.texture->name(), icon) << "the last kit of the name";
  }
  // The texts and kits above are already filled in at this point, though their panel is still
  // hidden.
  EXPECT_FALSE(active("PanelInicioJuego/PanelBotones")) << "the offers wait for character creation";
}

TEST(ParseDorsal, TheFirstTwoCharactersMakeTheNumberAndNonDigitsAreRefused) {
  struct Case {
    const char* typed;
    bool taken;
    int izquierda, derecha;
  };
  // A lone digit goes to the right and the left becomes 10, which keeps "7" (10, 7) apart from
  // "07" (0, 7). "123" loses its third character and gives 1 and 2. One bad character refuses the
  // whole text, as in "1a", and a digit outside ASCII counts as bad.
  const Case cases[] = {{"7", true, 10, 7},  {"07", true, 0, 7}, {"123", true, 1, 2}, {"99", true, 9, 9},
                        {"", false, 0, 0},   {"a", false, 0, 0}, {"1a", false, 0, 0}, {"-5", false, 0, 0},
                        {" 5", false, 0, 0}, {"٣", false, 0, 0}};
  for (const Case& c : cases) {
    std::optional<DorsalDigits> digits = ParseDorsal(c.typed);
    ASSERT_EQ(digits.has_value(), c.taken) << c.typed;
    // Refused texts have no digits to compare.
    if (!digits) continue;
    EXPECT_EQ(digits->izquierda, c.izquierda) << c.typed;
    EXPECT_EQ(digits->derecha, c.derecha) << c.typed;
  }
}

TEST_F(NewCareer, AnEmptyShirtNumberKeepsTheStepAndAsksAgain) {
  openMainMenu();
  type("PanelNombre/InputNombre", "Ana");
  tap("PanelNombre/BotonOk");
  EXPECT_EQ(panel().mensajeDeInput->text(), GameText("Inicio.Dorsal"));
  // Taken before the refused press, as the colour the field must return to.
  const engine::Color unmarked = colourOf("PanelNombre/InputDorsal");
  // Blanked by hand, so that the prompt found after the press must have been written by that
  // press.
  panel().mensajeDeInput->setText("");
  tap("PanelNombre/BotonOk");
  EXPECT_TRUE(active("PanelInicioJuego/PanelNombre"));
  // The step count stays where the accepted name left it.
  EXPECT_EQ(panel().veces, 1);
  EXPECT_EQ(panel().mensajeDeInput->text(), GameText("Inicio.Dorsal")) << "the prompt again";
  EXPECT_FALSE(active("PanelInicioJuego/CreacionPersonaje"));
  // Not silently: the prompt and the field turn the bad red, until the player types.
  EXPECT_EQ(panel().mensajeDeInput->color, scenes::ui::kBad);
  EXPECT_NE(colourOf("PanelNombre/InputDorsal"), unmarked) << "the field marked";
  type("PanelNombre/InputDorsal", "10");
  EXPECT_EQ(panel().mensajeDeInput->color, scenes::ui::kGold);
  EXPECT_EQ(colourOf("PanelNombre/InputDorsal"), unmarked);
  tap("PanelNombre/BotonOk");
  EXPECT_TRUE(active("PanelInicioJuego/CreacionPersonaje"));
  // "10" is split into left 1 and right 0.
  EXPECT_EQ(record().DorsalIzquierda(), 1);
  EXPECT_EQ(record().DorsalDerecha(), 0);
}

TEST_F(NewCareer, TheNameIsTrimmedAndHeldToTheFieldsLimitWhichItsCounterShows) {
  openMainMenu();
  const std::string kCounter = std::string(kScreen) + "PanelNombre/InputNombre/Contador";
  EXPECT_EQ(textOf(kCounter), "0/16");
  type("PanelNombre/InputNombre", "  Jürgen");
  // Two spaces and six letters make 8, spaces included; counted in UTF-8 bytes it would be 9, as
  // the ü takes two.
  EXPECT_EQ(textOf(kCounter), "8/16") << "characters, not bytes";
  const engine::Color belowTheCap = colourOf("PanelNombre/InputNombre/Contador");
  // Typing adds to what the field holds: 8 characters are there, so only the first 8 of these, "
  // Barthol", still fit.
  type("PanelNombre/InputNombre", " Bartholomäus Schneidermann");
  EXPECT_EQ(textOf(kCounter), "16/16");
  EXPECT_EQ(colourOf("PanelNombre/InputNombre/Contador"), scenes::ui::kBad) << "full: the field takes no more";
  EXPECT_NE(belowTheCap, scenes::ui::kBad);
  tap("PanelNombre/BotonOk");
  // Trimming comes after the limit: sixteen characters less the two leading spaces leave fourteen.
  EXPECT_EQ(record().Nombre(), "Jürgen Barthol") << "the field's sixteen characters, without the spaces around";
}

TEST_F(NewCareer, ChoosingAClubRewritesEveryRowsIdentityAndKeepsTheirStandings) {
  openMainMenu();
  // Row 4 gets points and a wrong name beforehand, to show that the club choice replaces the name
  // but leaves the points.
  manager().ligaInglesa1[4].Puntos(12);
  manager().ligaInglesa1[4].Name(std::string("Stale"));
  world.random().script({37, 85, 133, 181, 230});
  // Draws the offers again from the script, so that England's offer is club 230.
  panel().EquiposInteresados();
  startCareer("Ana", "9", 3);
  ASSERT_TRUE(manager().ligaJugador.sameTableAs(manager().ligaInglesa3)) << "screen slot 3 is England";
  // Team counts from 1: England's third division begins at key 225, so key 230 is row 5 and team
  // 6.
  EXPECT_EQ(record().Team(), 6);
  EXPECT_EQ(manager().ligaJugador[5].key, 230);
  EXPECT_EQ(manager().ligaInglesa1[4].Name(), *TeamsDB::GetTeamName("name", "197"));
  EXPECT_EQ(manager().ligaInglesa1[4].Puntos(), 12);
  // Keys run on without a gap through countries and divisions, 16 to a table and 48 to a country.
  // The order of both loops is therefore part of the check: Spain's first division starts at 1,
  // Germany's at 49.
  int key = 1;
  for (const char* pais : {"España", "Alemania", "Francia", "Italia", "Inglaterra"})
    for (int division = 1; division <= 3; ++division)
      for (const TeamsInfo& row : *manager().Liga(pais, division)) {
        EXPECT_EQ(row.key, key);
        EXPECT_EQ(row.LeagueName(), pais);
        EXPECT_EQ(row.Division(), division) << key;
        ++key;
      }
  // Written through one name and read through the other: a copy of the table would not show the 3
  // points.
  manager().ligaJugador[0].Puntos(3);
  EXPECT_EQ(manager().ligaInglesa3[0].Puntos(), 3) << "the player's league is that table itself";
}

TEST_F(NewCareer, QuittingBeforeTheClubIsChosenStartsTheSetUpAgainWithNewOffers) {
  openMainMenu();
  type("PanelNombre/InputNombre", "Ana");
  tap("PanelNombre/BotonOk");
  type("PanelNombre/InputDorsal", "5");
  tap("PanelNombre/BotonOk");
  // The game goes to the background and returns before it is restarted, with name and number given
  // but no club.
  world.pause(true);
  world.pause(false);
  restartGame();
  openMainMenu();
  EXPECT_FALSE(record().Iniciado());
  EXPECT_TRUE(active("PanelInicioJuego/PanelNombre/InputNombre"));
  EXPECT_FALSE(active("PanelInicioJuego/PanelNombre/InputDorsal"));
  // These draws are not scripted, so only their range is known: Spain's third division holds keys
  // 33 to 48.
  EXPECT_GE(panel().opcion1, 33);
  EXPECT_LE(panel().opcion1, 48);
}

}  // namespace
