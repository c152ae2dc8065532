// The match prepared from the career: kits, shirt numbers, the user's look, the kick-off
// values from the statistics, the goalkeeper's level and kit, bench and captain, rain and
// the pitch by division, and the match speed.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "engine/text/text_case.h"
#include "engine/render/cloth_net.h"
#include "engine/render/renderer.h"
#include "match_fixture.h"
#include "assets/figures/footballer_figure.h"
#include "tests/support/expect_near.h"

namespace {

// The model must have a child at kBodyRenderer carrying a Renderer, as both lookups are
// dereferenced unchecked. Kit, skin and boots are separate materials of this one renderer.
engine::Renderer& bodyOf(engine::GameObject& model) {
  return *model.transform().find(assets::figures::kBodyRenderer)->gameObject().getComponent<engine::Renderer>();
}
// The child is looked up from the holder's own transform, so the name must be a path that starts
// there.
engine::GameObject& modelUnder(engine::Component& holder, const char* child) {
  return holder.gameObject().transform().find(child)->gameObject();
}
// Returns the texture pointer itself, so callers can compare names through nameOf or compare
// identity.
engine::TexturePtr kitOf(engine::GameObject& model) {
  return bodyOf(model).material(assets::figures::kKitMaterial).mainTexture;
}
std::string nameOf(const engine::TexturePtr& texture) { return texture ? texture->name() : "<none>"; }

class MatchSetUp : public match_test::MatchTest {
 protected:
  // The number on a model, read back from the two digit materials.
  std::pair<engine::Vector2, engine::Vector2> numberOn(engine::GameObject& model) {
    // Both digits belong to one renderer: material 0 is the right digit, material 1 the left, and
    // the texture offset selects the figure shown.
    auto* renderer =
        model.transform().find(assets::figures::kNumberPath)->gameObject().getComponent<engine::Renderer>();
    return {renderer->material(0).textureOffset, renderer->material(1).textureOffset};
  }
  // The digits come in the record's order, right one first: 0 and 1 make 10, while 9 and 1 make
  // 19.
  void expectNumber(engine::GameObject& model, int derecha, int izquierda) {
    const auto [right, left] = numberOn(model);
    // A left value of 10 or more means there is no left digit. Both offsets are then worked out
    // from the right digit alone, so 7 and 10 is a plain 7, and the left material is still
    // checked.
    const bool oneDigit = izquierda >= 10;
    test::expectNear(right, oneDigit ? GameManager::DorsalSoloDer(derecha) : GameManager::DorsalDerecho(derecha),
                     1e-6f);
    test::expectNear(left, oneDigit ? GameManager::DorsalSoloIzq(derecha) : GameManager::DorsalIzquierdo(izquierda),
                     1e-6f);
  }
  // Teammates and defenders keep their model under differently named children, so each needs its
  // own lookup.
  engine::GameObject& mate(int i) { return modelUnder(*sim->jugadores->companeros[i], "CuerpoDelantero"); }
  engine::GameObject& defender(int i) { return modelUnder(*sim->jugadores->defensas[i], "CuerpoDefensa"); }
};

struct KitCase {
  bool userHome;
  bool sameHomeKits;
};

class Kits : public MatchSetUp, public ::testing::WithParamInterface<KitCase> {};

TEST_P(Kits, EachSideWearsItsClubsKitAndTheVisitorsChangeWhenBothHomeKitsShareAName) {
  const KitCase c = GetParam();
  // Row 1 is the home club and row 2 the visitors. The away kit is set in all the cases, so those
  // with different home kits also show that it stays unused.
  row(1).EquipLocal(std::string("Roja"));
  row(2).EquipLocal(std::string(c.sameHomeKits ? "Roja" : "Azul"));
  row(2).EquipVisitante(std::string("Blanca"));
  record().Team(c.userHome ? 1 : 2);
  buildMatch();
  frame();

  // When both home kits are "Roja" the home side keeps it and the visitors fall back to "Blanca";
  // otherwise the visitors play in their own home kit, "Azul".
  const std::string home = "Equipaciones/Roja", visitors = c.sameHomeKits ? "Equipaciones/Blanca" : "Equipaciones/Azul";
  EXPECT_EQ(nameOf(sim->localTexture), home);
  EXPECT_EQ(nameOf(sim->visitorTexture), visitors);
  EXPECT_EQ(nameOf(sim->localSprite->sprite.texture), "Equipaciones/IconoRoja");
  EXPECT_EQ(nameOf(sim->visitorSpriteMarcador->sprite.texture),
            c.sameHomeKits ? "Equipaciones/IconoBlanca" : "Equipaciones/IconoAzul");
  // From here the checks follow the user's side. With the user visiting and equal home kits, the
  // user and teammates wear Blanca while the defenders and the wall wear Roja.
  const std::string& ours = c.userHome ? home : visitors;
  const std::string& theirs = c.userHome ? visitors : home;
  EXPECT_EQ(nameOf(kitOf(*sim->cuerpo)), ours);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(nameOf(kitOf(mate(i))), ours) << "teammate " << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(nameOf(kitOf(defender(i))), theirs) << "defender " << i;
  EXPECT_EQ(nameOf(kitOf(*sim->jugadores->barreraMesh[0])), theirs);
  EXPECT_EQ(sim->jugadorLocal, c.userHome);
}

INSTANTIATE_TEST_SUITE_P(Sides, Kits,
                         ::testing::Values(KitCase{true, false}, KitCase{false, false}, KitCase{true, true},
                                           KitCase{false, true}));

struct NumberCase {
  int derecha, izquierda;                    // the user's number
  // Each pair is right digit, then left, with 10 again for no left digit.
  std::array<std::pair<int, int>, 3> mates;  // what teammates 0 to 2 wear
};

class ShirtNumbers : public MatchSetUp, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ShirtNumbers, TeammatesGiveWayToTheUsersNumberAndDefendersWearTwoToFive) {
  const NumberCase c = GetParam();
  record().DorsalDerecha(c.derecha);
  record().DorsalIzquierda(c.izquierda);
  buildMatch();
  frame();
  expectNumber(*sim->cuerpo, c.derecha, c.izquierda);
  for (int i = 0; i < 3; ++i) expectNumber(mate(i), c.mates[i].first, c.mates[i].second);
  // Defender i wears 2 + i with no left digit, giving 2, 3, 4 and 5 whatever the user's number is.
  for (int i = 0; i < 4; ++i) expectNumber(defender(i), 2 + i, 10);
}

// A teammate changes only when both digits equal the user's, and the other two keep theirs. The
// last case shares just the 9 with teammate 1, who therefore keeps his number.
INSTANTIATE_TEST_SUITE_P(Numbers, ShirtNumbers,
                         ::testing::Values(NumberCase{7, 10, {{{0, 1}, {9, 10}, {1, 1}}}},  // 7: the usual 10, 9 and 11
                                           NumberCase{0, 1, {{{7, 10}, {9, 10}, {1, 1}}}},  // 10: teammate 0 wears 7
                                           NumberCase{9, 10, {{{0, 1}, {2, 1}, {1, 1}}}},   // 9: teammate 1 wears 12
                                           NumberCase{1, 1, {{{0, 1}, {9, 10}, {8, 10}}}},  // 11: teammate 2 wears 8
                                           NumberCase{9, 1, {{{0, 1}, {9, 10}, {1, 1}}}}));  // 19 is not 9

// Only the hair colour is set here; the skin and boots expected below rest on values in place
// before the test body runs.
TEST_F(MatchSetUp, TheUsersLookComesFromTheRecord) {
  record().Color(engine::Color::bytes(200, 120, 40));
  buildMatch();
  frame();
  engine::Renderer& body = bodyOf(*sim->cuerpo);
  EXPECT_EQ(nameOf(body.material(assets::figures::kSkinMaterial).mainTexture), "piel2");
  EXPECT_EQ(nameOf(body.material(assets::figures::kBootsMaterial).mainTexture), "rojas");
  // Must be an ASSERT, because the lines after it dereference the hair.
  ASSERT_TRUE(sim->pelo);
  EXPECT_EQ(sim->pelo->transform().parent(), sim->cuerpo->transform().find(assets::figures::kHeadTopPath))
      << "the hair rides on the head bone";
  EXPECT_EQ(sim->pelo->getComponentInChildren<engine::Renderer>()->material(0).color,
            engine::Color::bytes(200, 120, 40));
  EXPECT_EQ(sim->team1Name->text(), engine::toUpper(row(1).name));
  EXPECT_EQ(sim->team2Name->text(), engine::toUpper(row(2).name));
}

struct StatisticsCase {
  int potencia, precision, resistencia;
  float fuerza, rangoPrecision, plays;
};

class KickOffValues : public MatchSetUp, public ::testing::WithParamInterface<StatisticsCase> {};

// The statistics go into the record before the match is built, and the results are read after
// kick-off. The maximum equals the starting stamina, so the user begins with a full bar.
TEST_P(KickOffValues, ComeFromTheStoredStatisticsInWholeNumbers) {
  const StatisticsCase c = GetParam();
  record().potencia = c.potencia;
  record().precision = c.precision;
  record().resistencia = c.resistencia;
  buildMatch();
  kickOff();
  EXPECT_FLOAT_EQ(pelota->fuerza, c.fuerza);
  EXPECT_FLOAT_EQ(pelota->rangoPrecision, c.rangoPrecision);
  EXPECT_FLOAT_EQ(sim->resistencia, c.plays);
  EXPECT_FLOAT_EQ(sim->resistenciaMax, c.plays);
}

// The expected values fit statistics held to 0 to 100 and whole-number division: strength 66 +
// potencia / 3, range 10 - precision / 10, plays resistencia / 10. For 31, 11 and 19 that gives 66
// + 10 = 76, 10 - 1 = 9 and 1. A potencia of 160 counts as 100, giving 66 + 33 = 99.
INSTANTIATE_TEST_SUITE_P(Statistics, KickOffValues,
                         ::testing::Values(StatisticsCase{0, 0, 0, 66, 10, 0}, StatisticsCase{50, 50, 50, 82, 5, 5},
                                           StatisticsCase{100, 100, 100, 99, 0, 10},
                                           StatisticsCase{160, 130, 109, 99, 0, 10},
                                           StatisticsCase{-20, -5, -10, 66, 10, 0},  // a drink below 0
                                           StatisticsCase{31, 11, 19, 76, 9, 1}));

class KeeperLevels : public MatchSetUp, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(KeeperLevels, FollowTheDivisionOfTheUsersClub) {
  const auto [division, expected] = GetParam();
  // Every row gets the division, so the result does not depend on which club is the user's.
  for (int i = 0; i < LeagueTable::kRows; ++i) row(i + 1).Division(division);
  buildMatch();
  // Divisions 1 and 3 expect levels 2 and 0, so their cases pass only if the level moves away from
  // this preset by the end of kick-off.
  level->setLevel(1);
  kickOff();
  EXPECT_EQ(level->level(), expected);
  EXPECT_TRUE(sim->division == division);
  EXPECT_TRUE(division == 1   ? sim->campo1a->activeSelf()
              : division == 2 ? sim->campo2a->activeSelf()
                              : sim->campo3a->activeSelf());
  // The flags add up as 0 or 1, so a sum of 1 means the other two pitches are off.
  EXPECT_EQ(sim->campo1a->activeSelf() + sim->campo2a->activeSelf() + sim->campo3a->activeSelf(), 1);
}

INSTANTIATE_TEST_SUITE_P(Divisions, KeeperLevels, ::testing::Values(std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}));

TEST_F(MatchSetUp, KickOffCountsTheMatchOnceAndStartsTheClock) {
  buildMatch();
  kickOff();
  // Repeats the start on a match already running; the match total and the analytics event must
  // both stay at one.
  sim->EmpezarPartido();
  EXPECT_EQ(record().TotalPartidos(), 1) << "a second press starts nothing";
  EXPECT_TRUE(sim->jugando);
  EXPECT_FALSE(sim->button->activeSelf());
  EXPECT_FALSE(sim->panelFlechasStart->activeSelf());
  const auto& events = services.analytics().events();
  // Counts by event name, so other events recorded along the way do not matter.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.name == "Partido Jugado"; }), 1);
}

TEST_F(MatchSetUp, TheKeepersKitIsDrawnOnlyForHomeMatches) {
  buildMatch();
  // The draw is scripted after the build and before the frame, since the kit is picked during that
  // first frame. A draw of 2 gives the texture expected below.
  world.random().script({2});
  frame();
  EXPECT_EQ(nameOf(keeperMesh->gameObject()
                       .getComponent<engine::Renderer>()
                       ->material(assets::figures::kKitMaterial)
                       .mainTexture),
            "portero_rojoynegro1");
}

TEST_F(MatchSetUp, AnAwayMatchLeavesTheKeepersKitAlone) {
  // Club 2 is the visiting side, which makes this an away match for the user.
  record().Team(2);
  buildMatch();
  // Taken before the frame in which a home match would change the kit. The pointers are compared,
  // so even another texture of the same name would fail.
  const engine::TexturePtr before =
      keeperMesh->gameObject().getComponent<engine::Renderer>()->material(assets::figures::kKitMaterial).mainTexture;
  frame();
  EXPECT_EQ(
      keeperMesh->gameObject().getComponent<engine::Renderer>()->material(assets::figures::kKitMaterial).mainTexture,
      before);
}

struct StatusCase {
  bool suplente, capitan;
  const char* line;
};

class Status : public MatchSetUp, public ::testing::WithParamInterface<StatusCase> {};

// The user plays for club 2, so the line belongs in that club's list and the first line of club 1
// must stay empty. With both flags set, the bench wins over the armband.
TEST_P(Status, TheBenchOrTheArmbandIsTheFirstLineOfTheUsersClub) {
  const StatusCase c = GetParam();
  record().Team(2);
  record().Suplente(c.suplente);
  record().Capitan(c.capitan);
  buildMatch();
  frame();
  EXPECT_EQ(lines(2)[0], c.line);
  EXPECT_EQ(lines(1)[0], "");
}

INSTANTIATE_TEST_SUITE_P(Flags, Status,
                         ::testing::Values(StatusCase{true, false, "ON THE BENCH"}, StatusCase{false, true, "CAPTAIN"},
                                           StatusCase{true, true, "ON THE BENCH"}, StatusCase{false, false, ""}));

struct RainCase {
  int jornada;
  bool vfx;
  double draw;
  bool rains;
};

class Rain : public MatchSetUp, public ::testing::WithParamInterface<RainCase> {};

TEST_P(Rain, FallsOnlyInMidSeasonWithEffectsOnAndOneChanceInFour) {
  const RainCase c = GetParam();
  record().Jornada(c.jornada);
  gm->Vfx(c.vfx);
  // Scripted before the build, because the rain is checked straight after it with no frame in
  // between.
  world.random().script({c.draw});
  buildMatch();
  EXPECT_EQ(sim->lluvia->activeSelf(), c.rains);
  // The order of the children matters: the first is the cloth net, the second the still one, and
  // exactly one is active depending on the effects setting.
  engine::GameObject* nets = engine::GameObject::find("PorteriaRedModelo");
  EXPECT_EQ(nets->transform().child(0)->gameObject().activeSelf(), c.vfx) << "the cloth net";
  EXPECT_EQ(nets->transform().child(1)->gameObject().activeSelf(), !c.vfx) << "the still net";
  EXPECT_EQ(sim->net.get() != nullptr, c.vfx);
}

// Rain needs matchday 6 to 24, effects on and a draw below 0.25. The first two cases sit on the
// edges of the season; each dry case breaks just one condition, such as a draw of exactly 0.25 or
// matchday 5 or 25.
INSTANTIATE_TEST_SUITE_P(Days, Rain,
                         ::testing::Values(RainCase{6, true, 0.2, true}, RainCase{24, true, 0.24, true},
                                           RainCase{12, true, 0.25, false}, RainCase{5, true, 0.1, false},
                                           RainCase{25, true, 0.1, false}, RainCase{12, false, 0.1, false}));

TEST_F(MatchSetUp, TheSpeedButtonCyclesThroughTheThreeSpeedsAndKeepsTheSetting) {
  // Stored before the build, so the label and both speeds checked first show that the match starts
  // from the saved setting.
  gm->MatchSpeed(2);
  buildMatch();
  frame();
  EXPECT_EQ(sim->speedShow->text(), "X2");
  EXPECT_FLOAT_EQ(sim->matchSpeed, 0.2f);
  EXPECT_FLOAT_EQ(sim->animationSpeed, 2);
  // Starting at 2, three presses go up to 3, wrap round to 1 and return to 2, covering the whole
  // cycle.
  const std::pair<const char*, int> cycle[] = {{"X3", 3}, {"X1", 1}, {"X2", 2}};
  for (auto [label, speed] : cycle) {
    sim->Velocidad();
    EXPECT_EQ(sim->speedShow->text(), label);
    // The setting is checked after each press, so the new speed must be stored at once and not
    // only when the match ends.
    EXPECT_EQ(gm->MatchSpeed(), speed);
    EXPECT_FLOAT_EQ(sim->animationSpeed, float(speed));
  }
}

}  // namespace
