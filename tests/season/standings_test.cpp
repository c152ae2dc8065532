// The ranking of the player's league (more points first, ties in slot order), the rows of the
// standings with the star on the player's club, its slide, and the matchday's results entering
// the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_case.h"
#include "engine/render/texture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "season/kit_clash.h"
#include "season/ranking.h"
#include "season_test.h"
#include "tests/support/leagues.h"

namespace {

// ---- The ranking ---------------------------------------------------------------------

struct RankingCase {
  const char* name;
  // May be shorter than the league: the slots not listed keep the 0 points of a new table.
  std::vector<int> points;     // by slot; the rest 0
  // Only the places listed are compared, so a row may check just the first few slots.
  std::vector<int> positions;  // by slot
};

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, GivesEveryClubOnePlaceByPointsAndSlot) {
  LeagueTable league;
  for (size_t i = 0; i < GetParam().points.size(); ++i) league[static_cast<int>(i)].Puntos(GetParam().points[i]);
  Clasificar(league);
  for (size_t i = 0; i < GetParam().positions.size(); ++i)
    EXPECT_EQ(league[static_cast<int>(i)].clasificacion, GetParam().positions[i]) << "slot " << i + 1;
}

// In TiesApartInTheTable slot 2 leads with 10, slots 1, 3 and 5 share 3 points and take places 2,
// 3 and 4 in that order, slot 4 with 1 point is fifth, and slot 6 is the first of those on 0. Tied
// clubs never share a place.
INSTANTIATE_TEST_SUITE_P(
    Table, Ranking,
    ::testing::Values(
        RankingCase{"AllLevelFollowTheSlots", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        // 9, 9, 9, 7 in slots 4, 2, 9, 1: slots 2, 4, 9 take 1, 2, 3 and slot 1 takes 4.
        RankingCase{"ThreeTiedAheadOfOne",
                    {7, 9, 0, 9, 0, 0, 0, 0, 9},
                    {4, 1, 5, 2, 6, 7, 8, 9, 3, 10, 11, 12, 13, 14, 15, 16}},
        RankingCase{"TiesApartInTheTable", {3, 10, 3, 1, 3}, {2, 1, 3, 5, 4, 6}},
        RankingCase{"LastSlotLeads",
                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
                    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}}),
    [](const ::testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

// ---- The standings panel -------------------------------------------------------------

class Standings : public test::SeasonTest {};

TEST_F(Standings, TheRowsFollowTheRankingWithTheStarOnThePlayersClub) {
  startedCareerInTheMenu();
  // Teams are numbered from 1, so team 3 is the club at index 2. Moving the player off slot 1
  // shows that the star follows the player's team and not the first slot.
  record().Team(3);
  TeamsInfo& third = league()[2];
  third.PartidosTotales(4);
  third.PartidosGanados(2);
  third.PartidosEmpatados(1);
  third.Puntos(7);
  // Slot 9 goes above the player's 7 points, which puts the player's club in the second row.
  league()[8].Puntos(9);
  tap("Boton5");
  EXPECT_EQ(standings().nombres[0]->text(), "1) " + engine::toUpper(league()[8].name));
  EXPECT_EQ(standings().nombres[1]->text(), "2) " + engine::toUpper(third.name));
  EXPECT_EQ(standings().puntos[1]->text(), "7");
  EXPECT_EQ(standings().pt[1]->text(), "4");
  EXPECT_EQ(standings().pg[1]->text(), "2");
  EXPECT_EQ(standings().pe[1]->text(), "1");
  // Losses are worked out and not set above: 4 played, 2 won and 1 drawn leave 1.
  EXPECT_EQ(standings().pp[1]->text(), "1") << "played less won less drawn";
  for (int k = 0; k < LeagueTable::kRows; ++k) EXPECT_EQ(standings().star[k]->activeSelf(), k == 1) << "row " << k + 1;
  EXPECT_TRUE(sent("Menu Clasificacion"));
  seconds(0.3);
  EXPECT_FLOAT_EQ(standings().transform().localPosition().x, 0) << "slid in";
}

TEST_F(Standings, TheSlideMovesOnlyAcrossAndKeepsThePanelsOwnHeight) {
  startedCareerInTheMenu();
  // Raised within the canvas: its height in the world differs from its local one.
  standings().transform().setLocalPosition({0, 40, 0});
  // After a match the panel waits at the start of its slide curve, and AnimationShow brings it in.
  // Both steps may change x only: a world height written back as a local one would move the panel
  // away from 40.
  standings().ShowPostPartido();
  EXPECT_FLOAT_EQ(standings().transform().localPosition().x, standings().show.evaluate(0)) << "parked";
  EXPECT_FLOAT_EQ(standings().transform().localPosition().y, 40);
  standings().AnimationShow();
  // Lets the slide run to its end before the resting position is read.
  seconds(0.4);
  EXPECT_FLOAT_EQ(standings().transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(standings().transform().localPosition().y, 40);
}

// ---- The matchday's results ----------------------------------------------------------

struct ResultCase {
  const char* name;
  // The player's club is the away side here, so a home win is the player's defeat.
  int home, away;  // the player's match (slot 1 at 16 on matchday 5, match 3)
  int points1, points16;
  // One number for the draws serves both clubs, since a drawn match counts for each of them.
  int won1, won16, drawn;
};

class MatchdayResults : public test::SeasonTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MatchdayResults, EnterTheTableWithTheHandedOverScoreAndSevenDrawnOnes) {
  const ResultCase& c = GetParam();
  // Every other match drawn 2-1 by the home side (home goals first, then away, per match).
  std::vector<double> draws;
  // Seven pairs make 14 values, one pair for each match but the player's. That match takes the
  // handed-over score and must draw nothing, or the pairs would shift and values would run out.
  for (int i = 0; i < 7; ++i) draws.insert(draws.end(), {2, 1});
  giveConsent();
  saveStartedCareer();
  // Has to come before the return from the match, because the results are drawn while the menu
  // opens.
  world.random().script(draws);
  returnFromMatch(5, c.home, c.away);
  // Values left over would mean that fewer than seven matches were simulated.
  EXPECT_EQ(world.random().scriptedLeft(), 0u) << "seven matches drawn";
  EXPECT_EQ(record().Jornada(), 6);
  // Matchday 5, match 3: slot 16 at home to slot 1.
  EXPECT_EQ(results().results[2]->text(), std::to_string(c.home) + "   " + std::to_string(c.away));
  // Match 3 is row 2. The two spaces stand on the side of each name that faces the score: after
  // the home club, before the away club.
  EXPECT_EQ(results().partidos[2].local->text(), engine::toUpper(league()[15].name) + "  ");
  EXPECT_EQ(results().partidos[2].visitante->text(), "  " + engine::toUpper(league()[0].name));
  const TeamsInfo& player = league()[0];
  const TeamsInfo& host = league()[15];
  EXPECT_EQ(player.puntos, c.points1);
  EXPECT_EQ(host.puntos, c.points16);
  EXPECT_EQ(player.totalPartidos, 1);
  EXPECT_EQ(host.totalPartidos, 1);
  EXPECT_EQ(player.partidosGanados, c.won1);
  EXPECT_EQ(host.partidosGanados, c.won16);
  EXPECT_EQ(player.partidosEmpatados, c.drawn);
  EXPECT_EQ(host.partidosEmpatados, c.drawn);
  // Match 1: 13-11 drawn 2-1.
  EXPECT_EQ(results().results[0]->text(), "2   1");
  EXPECT_EQ(league()[12].puntos, 3);
  EXPECT_EQ(league()[10].puntos, 0);
  // The beaten club gets no points, yet its match must still be counted as played.
  EXPECT_EQ(league()[10].totalPartidos, 1);
}

// In AwayWin the 1-2 gives slot 1 its 3 points and one win; in HomeWin the 3-0 gives them to slot
// 16. The goalless draw gives each club 1 point and one draw, so zero goals must still count as a
// played result.
INSTANTIATE_TEST_SUITE_P(Table, MatchdayResults,
                         ::testing::Values(ResultCase{"AwayWin", 1, 2, 3, 0, 1, 0, 0},
                                           ResultCase{"HomeWin", 3, 0, 0, 3, 0, 1, 0},
                                           ResultCase{"GoallessDraw", 0, 0, 1, 1, 0, 0, 1}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// The host's name contains the whole name of the player's club, so a search for the name within
// the row would turn both green. Only the away side, slot 1, may be.
TEST_F(Standings, ThePlayersClubIsGreenByItsSlotNotByANameThatContainsIt) {
  giveConsent();
  saveStartedCareer();
  // Slot 16, the host of matchday 5, bears the player's club's name and a further word.
  league()[15].name = league()[0].name + " Atlético";
  returnFromMatch(5, 1, 1);
  const MatchRow& row = results().partidos[2];
  // The extra parentheses are needed: the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(row.visitante->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_NE(row.local->color, (engine::Color{0, 1, 0, 1}));
}

TEST_F(Standings, AfterAMatchTheStandingsAreRankedAndParkedBesideTheResults) {
  returnFromMatch(5, 3, 0);
  // The panel is active but still parked at the start of its slide, so being open does not yet
  // mean being in view.
  EXPECT_TRUE(open(standings()));
  EXPECT_FLOAT_EQ(standings().transform().localPosition().x, standings().show.evaluate(0));
  // A club left without a place would still have 0, so this shows that the ranking ran before the
  // panel was parked.
  for (const TeamsInfo& row : league()) EXPECT_GE(row.clasificacion, 1);
  // The next match's kits beside its line, not those of the match just played.
  const MatchKits kits = KitsOfMatch(league()[manager().localTemp - 1], league()[manager().visitanteTemp - 1]);
  // Finds the kit by its name and loads its icon through the same library as the panel, so the
  // textures can be compared directly.
  auto icon = [&](const std::string& kit) {
    return world.system<engine::TextureLibrary>().load(KitNamed(manager().equipaciones, kit)->iconoEquipacion);
  };
  EXPECT_EQ(standings().localTeam->sprite.texture, icon(kits.local));
  EXPECT_EQ(standings().visitorTeam->sprite.texture, icon(kits.visitante));
  tap("PanelPostPartido/BotonClasificacion");
  seconds(0.4);
  EXPECT_FLOAT_EQ(standings().transform().localPosition().x, 0);
  // Only opening the standings from the hub reports this event; the same panel reached from the
  // results must not.
  EXPECT_FALSE(sent("Menu Clasificacion")) << "not a visit to the menu";
}

TEST_F(Standings, TheSeasonsLastMatchdayLeavesTheCareerAtThirtyOne) {
  returnFromMatch(30, 1, 0);
  EXPECT_EQ(record().Jornada(), 31);
  // The results still carry the number of the matchday just played, although the career has
  // already moved on to 31.
  EXPECT_NE(results().jornadaText->text().find("30"), std::string::npos);
}

}  // namespace
