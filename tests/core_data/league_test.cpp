/*
 * Tests what happens to the league tables around a season's end: offers from other clubs,
 * promotion and relegation, the start of a new season, and the reset of results. The fixture fills
 * the tables before each test, and its helpers place the player in a slot and script one draw per
 * country. Clubs are followed by their key, because rows change place while keys stay with the
 * club. Tests that move clubs also pass a store, since the move both reads from it and writes to
 * it.
 */
#include <gtest/gtest.h>

#include "tests/support/leagues.h"
#include "core/career_save.h"
#include "engine/store/memory_store.h"
#include "engine/scene/random.h"

namespace {

class Leagues : public ::testing::Test {
 protected:
  void SetUp() override { test::fillLeaguesFromClubTable(data); }

  // The player in slot `slot` of `table`, with statistics summing to `sum`.
  void player(LeagueTable& table, int slot, int sum) {
    data.ligaJugador = table;
    data.gamePersistentData.Team(slot);
    // Fills the three statistics one after the other up to 100 each: a sum of 210 becomes 100, 100
    // and 10, and 152 becomes 100, 52 and 0.
    data.gamePersistentData.potencia = std::min(sum, 100);
    data.gamePersistentData.precision = std::min(std::max(sum - 100, 0), 100);
    data.gamePersistentData.resistencia = std::max(sum - 200, 0);
  }
  // Draws scripted at `row` for every country; answers each offer's table and row.
  std::vector<std::pair<int, int>> offersAt(int row) {
    engine::Random random;
    random.script({double(row), double(row), double(row), double(row), double(row)});
    data.EquiposInteresados(random);
    std::vector<std::pair<int, int>> where;
    // Keys run from 1 through the tables, 16 to each, so key 40 is table 39 / 16 = 2 and row 39 %
    // 16 = 7.
    for (int key : {data.equipoAleman, data.equipoEspanol, data.equipoFrances, data.equipoIngles, data.equipoItaliano})
      where.push_back({(key - 1) / 16, (key - 1) % 16});
    return where;
  }
  int tableIndex(const char* pais, int division) {
    // This is the order of the keys, three divisions per country, and not the order in which
    // offers are listed: Francia's second division is 2 * 3 + 1 = 7.
    const char* order[] = {"España", "Alemania", "Francia", "Italia", "Inglaterra"};
    for (int c = 0; c < 5; ++c)
      if (std::string(order[c]) == pais) return c * 3 + division - 1;
    return -1;
  }
  CareerData data;
};

TEST_F(Leagues, SuitorsByAttributeSum) {
  struct Case {
    int playerDivision, sum, offeringDivision, firstRow, lastRow;
  };
  // The cases sit on both sides of each threshold. From division 3, a sum of 210 brings offers
  // from division 2. From division 2, 225 reaches the lower ten rows of division 1, and 152 drops
  // to division 3. From division 1, 270 opens the top six rows, and 209 falls to division 2.
  for (const Case& c : {Case{3, 210, 2, 0, 15}, Case{3, 209, 3, 0, 15}, Case{2, 224, 2, 0, 15}, Case{2, 225, 1, 6, 15},
                        Case{2, 152, 3, 0, 15}, Case{2, 153, 2, 0, 15}, Case{1, 270, 1, 0, 5}, Case{1, 269, 1, 6, 15},
                        Case{1, 209, 2, 6, 15}, Case{1, 300, 1, 0, 5}}) {
    player(*data.Liga("Francia", c.playerDivision), 8, c.sum);  // row 7: at no range bound
    for (int row : {c.firstRow, c.lastRow}) {
      const auto offers = offersAt(row);
      // Must stay in the order in which offersAt lists its offers, as both are read with the same
      // index.
      const char* countries[] = {"Alemania", "España", "Francia", "Inglaterra", "Italia"};
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(offers[i].first, tableIndex(countries[i], c.offeringDivision))
            << "division " << c.playerDivision << " sum " << c.sum << " " << countries[i];
        EXPECT_EQ(offers[i].second, row) << "division " << c.playerDivision << " sum " << c.sum;
      }
    }
  }
}

TEST_F(Leagues, StatisticsAreReadCapped) {
  player(data.ligaEspanola3, 1, 0);
  // Uncapped, the sum would be 150 + 109 + 9 = 268, past the 210 that brings offers from division
  // 2.
  data.gamePersistentData.potencia = 150;  // reads as 100
  data.gamePersistentData.precision = 109;
  data.gamePersistentData.resistencia = 9;  // 209 once capped: division 3 stays
  EXPECT_EQ(offersAt(0)[0].first, tableIndex("Alemania", 3));
}

TEST_F(Leagues, NoOfferFromThePlayersOwnClub) {
  player(data.ligaEspanola3, 4, 100);  // slot 4 of Spain's third division, offers from division 3
  const int ownKey = data.ligaEspanola3[3].key;
  for (int row = 0; row < 15; ++row) {  // 15 rows remain once his own is left out
    offersAt(row);
    EXPECT_NE(data.equipoEspanol, ownKey) << row;
  }
  // Leaving out row 3 moves the later rows up by one: draw 2 still means row 2, but draw 3 means
  // row 4 and draw 14 means row 15.
  offersAt(2);
  EXPECT_EQ(data.equipoEspanol, data.ligaEspanola3[2].key);
  offersAt(3);
  EXPECT_EQ(data.equipoEspanol, data.ligaEspanola3[4].key);
  offersAt(14);
  EXPECT_EQ(data.equipoEspanol, data.ligaEspanola3[15].key);
  // Other countries draw from all rows.
  offersAt(3);
  EXPECT_EQ(data.equipoAleman, data.ligaAlemana3[3].key);
}

TEST_F(Leagues, NoOffersForAnInvalidSlotOrDivision) {
  // A value put there in advance: if it is still there afterwards, no offer was written.
  data.equipoAleman = 77;
  player(data.ligaEspanola3, 0, 100);
  offersAt(0);
  EXPECT_EQ(data.equipoAleman, 77);
  player(data.ligaEspanola3, 1, 100);
  data.ligaEspanola3[0].division = 4;
  offersAt(0);
  EXPECT_EQ(data.equipoAleman, 77);
}

TEST_F(Leagues, PromotionAndRelegationSwapClubsSlotForSlot) {
  engine::MemoryStore store;
  for (const CareerData::LeagueEntry& e : CareerData::Leagues())
    for (TeamsInfo& row : data.*e.table) {
      // Gives every row some results, so the check at the end can tell that all tables were
      // cleared and not just Italy's.
      row.Puntos(20);
      row.PartidosTotales(10);
    }
  LeagueTable& d1 = data.ligaItaliana1;
  LeagueTable& d2 = data.ligaItaliana2;
  LeagueTable& d3 = data.ligaItaliana3;
  // These are copies on purpose. References would follow the rows and, after the exchange, compare
  // each row with itself.
  const TeamsInfo down1 = d1[3], down2 = d1[9], up1 = d2[0], up2 = d2[15];
  const TeamsInfo down3 = d2[5], down4 = d2[7], up3 = d3[1], up4 = d3[2];
  // Clubs are paired by number: the first one going down takes the row of the first one coming up.
  // So d1[3] and d2[0] trade places, and so do d2[5] and d3[1].
  data.bajaA2a1 = down1.key;
  data.bajaA2a2 = down2.key;
  data.subeA1a1 = up1.key;
  data.subeA1a2 = up2.key;
  data.bajaA3a1 = down3.key;
  data.bajaA3a2 = down4.key;
  data.subeA2a1 = up3.key;
  data.subeA2a2 = up4.key;
  // One Italian row that takes no part and one Spanish club stand for everything that must stay
  // where it was.
  const std::string spainBefore = d1[0].name + data.ligaEspanola1[3].name;
  data.ActualizarLigas("Italia", store);

  EXPECT_EQ(d1[3].key, up1.key);
  EXPECT_EQ(d1[3].name, up1.name);
  EXPECT_EQ(d1[3].teamValue, up1.teamValue);
  EXPECT_EQ(d1[3].equipLocal, up1.equipLocal);
  EXPECT_EQ(d1[3].division, 1);
  EXPECT_EQ(d1[9].key, up2.key);
  EXPECT_EQ(d2[0].key, down1.key);
  EXPECT_EQ(d2[0].division, 2);
  EXPECT_EQ(d2[15].key, down2.key);
  EXPECT_EQ(d2[5].key, up3.key);
  EXPECT_EQ(d2[7].key, up4.key);
  EXPECT_EQ(d3[1].key, down3.key);
  EXPECT_EQ(d3[1].division, 3);
  EXPECT_EQ(d3[2].key, down4.key);
  EXPECT_EQ(d3[2].leagueName, "Italia");
  EXPECT_EQ(d1[0].name + data.ligaEspanola1[3].name, spainBefore);
  for (const CareerData::LeagueEntry& e : CareerData::Leagues())
    for (const TeamsInfo& row : data.*e.table) {
      EXPECT_EQ(row.puntos, 0);
      EXPECT_EQ(row.totalPartidos, 0);
    }
  // The tables went to the store, and a reload brings the same clubs back.
  CareerData reloaded;
  career_save::LoadLigas(store, reloaded);
  EXPECT_EQ(reloaded.ligaItaliana1[3].key, up1.key);
}

TEST_F(Leagues, PromotionReloadsSavedTablesFirst) {
  engine::MemoryStore store;
  career_save::SaveLigas(store, data);
  // Saved tables are loaded before any club moves, so a change that was not saved first is lost.
  // With an empty store, as in the test above, the tables in memory are used.
  data.ligaEspanola2[0].name = "changed in memory only";
  data.ActualizarLigas("Francia", store);
  EXPECT_NE(data.ligaEspanola2[0].name, "changed in memory only");
}

TEST_F(Leagues, UnknownCountryMovesNobody) {
  engine::MemoryStore store;
  data.bajaA2a1 = data.ligaEspanola1[0].key;
  data.subeA1a1 = data.ligaEspanola2[0].key;
  const int before = data.ligaEspanola1[0].key;
  data.ActualizarLigas("Portugal", store);
  EXPECT_EQ(data.ligaEspanola1[0].key, before);
  // The tables are saved even when no country matches and no club has moved.
  EXPECT_TRUE(store.hasKey("Esp10"));
}

TEST_F(Leagues, NewSeasonStart) {
  struct Case {
    int stamina, staminaAfter;
  };
  // Stamina below 15 is raised to 15 and anything higher is kept, so 14 becomes 15 and 20 stays.
  for (Case c : {Case{14, 15}, Case{20, 20}, Case{0, 15}, Case{15, 15}}) {
    GamePersistentData& r = data.gamePersistentData;
    // Set again on each pass, because the call under test changes these fields: age goes from 18
    // to 19 and the matchday back to 1.
    r.Stamina(c.stamina);
    r.Edad(18);
    r.Jornada(31);
    r.Traspasado(true);
    r.ExtraExtra(true);
    data.ligaAlemana2[6].Puntos(40);
    // The club for the new season is passed by key; it sits at index 6, so the player ends up in
    // slot 7.
    data.tempEquipo = data.ligaAlemana2[6].key;
    data.EmpezarNuevaLiga("Alemania", 2);
    EXPECT_EQ(r.Stamina(), c.staminaAfter);
    EXPECT_EQ(r.Edad(), 19);
    EXPECT_EQ(r.Jornada(), 1);
    EXPECT_FALSE(r.Traspasado());
    EXPECT_FALSE(r.ExtraExtra());
    EXPECT_EQ(r.Team(), 7);
    EXPECT_TRUE(data.ligaJugador.sameTableAs(data.ligaAlemana2));
    EXPECT_EQ(data.ligaAlemana2[6].Puntos(), 0);
  }
}

TEST_F(Leagues, NewSeasonWithAnUnknownClubKeepsThePlayersLeague) {
  data.ligaJugador = data.ligaInglesa3;
  data.gamePersistentData.Team(9);
  data.ligaInglesa3[0].Puntos(12);
  // No table has this key, so slot and league stay as they were, though the results are still
  // cleared.
  data.tempEquipo = 9999;
  data.EmpezarNuevaLiga("Inglaterra", 1);
  EXPECT_EQ(data.gamePersistentData.Team(), 9);
  EXPECT_TRUE(data.ligaJugador.sameTableAs(data.ligaInglesa3));
  EXPECT_EQ(data.ligaInglesa3[0].Puntos(), 0);
  // There is no division 4, and the player's league must survive that too.
  data.EmpezarNuevaLiga("Inglaterra", 4);
  EXPECT_TRUE(data.ligaJugador.sameTableAs(data.ligaInglesa3));
}

TEST_F(Leagues, ResetKeepsClubsAndPositions) {
  TeamsInfo& row = data.ligaFrancesa1[2];
  row.Puntos(9);
  row.PartidosGanados(3);
  row.PartidosEmpatados(1);
  row.PartidosTotales(4);
  row.Clasificacion(5);
  const int key = row.key;
  data.ResetearDatosLigas();
  EXPECT_EQ(row.puntos + row.partidosGanados + row.partidosEmpatados + row.totalPartidos, 0);
  // The reset clears points and match counts but leaves the position, so the last standings can
  // still be read after it.
  EXPECT_EQ(row.clasificacion, 5);
  EXPECT_EQ(row.key, key);
}

}  // namespace
