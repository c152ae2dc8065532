// The newspaper's rules: the band of a rating, the champion's extra edition once the title is
// decided, and the season's last newspaper handing the salary's count-up to the choice of
// next season.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "season/newspaper_page.h"
#include "season_test.h"
#include "shop/top_bar.h"

namespace {

// One row of the band table. The rating is also streamed into the failure message, so a failing
// row can be told from its neighbours.
struct BandCase {
  float valoracion;
  Banda banda;
};

class RatingBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(RatingBands, SplitAtTwoAndAHalfFiveAndSevenAndAHalf) {
  EXPECT_EQ(BandaDeValoracion(GetParam().valoracion), GetParam().banda) << GetParam().valoracion;
}

// Each edge is tried from both sides, because the edges do not all fall the same way: 2.5 and 5
// already belong to the higher band, while 7.5 is still Bien and only 7.51 is Excelente.
INSTANTIATE_TEST_SUITE_P(Table, RatingBands,
                         ::testing::Values(BandCase{0, Banda::Fatal}, BandCase{2.49f, Banda::Fatal},
                                           BandCase{2.5f, Banda::Mal}, BandCase{4.99f, Banda::Mal},
                                           BandCase{5, Banda::Bien}, BandCase{7.5f, Banda::Bien},
                                           BandCase{7.51f, Banda::Excelente}, BandCase{10, Banda::Excelente}));

// The limit on plays touches only the win here: with 5 plays an Excelente rating takes the Bien
// headline, with 6 it keeps its own, and a draw keeps Excelente with just 2.
TEST(NewspaperPage, AnExcellentWinWithFewPlaysIsPrintedAsAGoodWin) {
  const NombresDelPartido names{"Club", "Rival", "Alex", "Club", "Rival", "Club"};
  EXPECT_EQ(PaginaDelPartido(Resultado::Gana, Banda::Excelente, 5, names).titular.key, "Periodico.Titular.Gana.Bien");
  EXPECT_EQ(PaginaDelPartido(Resultado::Gana, Banda::Excelente, 6, names).titular.key,
            "Periodico.Titular.Gana.Excelente");
  EXPECT_EQ(PaginaDelPartido(Resultado::Empata, Banda::Excelente, 2, names).titular.key,
            "Periodico.Titular.Empata.Excelente");
}

struct TitleCase {
  int lider, segundo, jornada;  // the matchday to come
  bool edicion;
};

class TitleDecided : public ::testing::TestWithParam<TitleCase> {};

// With 30 matchdays, 31 - jornada are left, worth 3 points each, and the lead must be larger than
// that: before matchday 21 a lead of 40 beats 30, a lead of 30 does not. At 31 nothing is left,
// and a lead of 0 still counts, so the season's end is a case of its own beside the comparison.
TEST_P(TitleDecided, WhenTheRunnerUpCannotDrawLevelOrTheSeasonIsOver) {
  const TitleCase& c = GetParam();
  EXPECT_EQ(EdicionDelCampeon(c.lider, c.segundo, c.jornada), c.edicion)
      << c.lider << "-" << c.segundo << " before matchday " << c.jornada;
}

INSTANTIATE_TEST_SUITE_P(Table, TitleDecided,
                         ::testing::Values(TitleCase{60, 30, 2, false},   // 29 matchdays left: 87 points to take
                                           TitleCase{70, 30, 21, true},   // 10 left: 30 points, one short
                                           TitleCase{60, 30, 21, false},  // 30 points draw level
                                           TitleCase{64, 60, 30, true},   // the last matchday: 3 points short
                                           TitleCase{63, 60, 30, false},
                                           TitleCase{40, 40, 31, true},  // the season is over: even a tie
                                           TitleCase{0, 0, 31, true}));

class SeasonsLastNewspaper : public test::SeasonTest {};

TEST_F(SeasonsLastNewspaper, OpensTheSeasonsEndAndItsChoiceBringsBackTheTopBarToCountTheSalaryUp) {
  returnFromMatch(30, 2, 0, 6, 8);
  // The return from matchday 30 has already moved the career on, which is what makes the paper's
  // first Continuar lead to the extra edition and the second to the season's end.
  ASSERT_EQ(record().Jornada(), 31);
  tap("PanelPostPartido/BotonContinuar");
  seconds(0.6);
  engine::GameObject* photo = engine::GameObject::find("Canvas/PanelPeriodico/Hoja/Diario/Foto");
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->getComponent<engine::Image>()->sprite.texture) << "the photo is painted as the paper opens";
  tap("PanelPeriodico/Hoja/Diario/BotonContinuar");  // the extra edition
  seconds(0.6);
  tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
  ASSERT_TRUE(open(seasonEnd()));
  EXPECT_TRUE(seasonEnd().sueldoPorCobrar) << "the last match's salary has not been counted up";
  tap("FinLiga/Panel/PantallaFinLiga/BotonContinuar");
  tap("FinLiga/Panel/PantallaDeAscensos/BotonContinuar");
  // Staying at the club closes the panel and starts the new season, hence matchday 1 below.
  tap("FinLiga/Panel/PantallaFichajes/BotonQuedarse");
  EXPECT_FALSE(open(seasonEnd()));
  EXPECT_TRUE(hub().topBar->gameObject().activeSelf()) << "the coins are shown, to count up";
  EXPECT_EQ(record().Jornada(), 1);
}

}  // namespace
