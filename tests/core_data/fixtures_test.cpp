/*
 * Checks the fixed match calendar and the scores drawn for the matches the player is not in. The
 * calendar writes the two slots of a match into fields, so the tests read those after each call.
 * The season test walks all 30 matchdays and proves the structure by counting. The score tests set
 * two team strengths, then draw many times to find the range, or script the draws to fix the
 * result.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "core/data_temporal_partidos.h"
#include "core/league_table.h"
#include "core/partidos.h"
#include "engine/scene/random.h"

namespace {

// Starts from a new object every time, so a slot left over from an earlier match can't pass for
// this one's.
std::pair<int, int> match(int jornada, int m) {
  Partidos p;
  p.Match(jornada, m);
  return {p.local, p.visitante};
}

}  // namespace

TEST(Fixtures, NamedMatchesAndOutOfRangeMatchdays) {
  Partidos p;
  p.Match1(1);
  EXPECT_EQ(std::make_pair(p.local, p.visitante), std::make_pair(11, 12));
  // Matchday 16 is matchday 1 again with home and away exchanged, 15 matchdays later.
  p.Match1(16);
  EXPECT_EQ(std::make_pair(p.local, p.visitante), std::make_pair(12, 11));
  p.Match8(30);
  EXPECT_EQ(std::make_pair(p.local, p.visitante), std::make_pair(6, 9));
  // A matchday outside 1 to 30 writes nothing, so the fields still show the 6 and 9 of the call
  // before.
  p.Match1(31);
  EXPECT_EQ(std::make_pair(p.local, p.visitante), std::make_pair(6, 9));
  p.Match1(0);
  EXPECT_EQ(std::make_pair(p.local, p.visitante), std::make_pair(6, 9));
  p.Match5(4);
  EXPECT_EQ(std::make_pair(p.local, p.visitante), std::make_pair(14, 7));
}

TEST(Fixtures, SeasonStructure) {
  std::map<int, int> played, atHome;
  std::set<std::pair<int, int>> firstHalfPairs;
  for (int j = 1; j <= 30; ++j) {
    std::set<int> slots;
    for (int m = 1; m <= 8; ++m) {
      auto [home, away] = match(j, m);
      slots.insert(home);
      slots.insert(away);
      ++played[home];
      ++played[away];
      ++atHome[home];
      // Ordering the two slots makes 3-7 and 7-3 the same pair.
      if (j <= 15) firstHalfPairs.insert({std::min(home, away), std::max(home, away)});
      if (j > 15) {
        EXPECT_EQ(match(j - 15, m), std::make_pair(away, home));
      }
    }
    // Eight matches name sixteen slots; a full set means no club plays twice on one matchday.
    EXPECT_EQ(slots.size(), 16u) << "matchday " << j;
  }
  // Sixteen clubs form 16 * 15 / 2 = 120 pairs, and 15 matchdays of 8 matches have exactly 120
  // places, so a repeated pair would leave the set short.
  EXPECT_EQ(firstHalfPairs.size(), 120u);  // every pair once in the first half
  for (int slot = 1; slot <= 16; ++slot) {
    EXPECT_EQ(played[slot], 30);
    EXPECT_EQ(atHome[slot], 15);
  }
}

class OtherMatchScores : public ::testing::Test {
 protected:
  void strengths(int home, int away) {
    liga[0].teamValue = home;
    liga[1].teamValue = away;
  }
  std::pair<int, int> range(int match, bool home, int draws = 400) {
    // The limits start outside any possible score, so the first draw replaces both.
    int low = 99, high = -1;
    for (int i = 0; i < draws; ++i) {
      scores.SimulateMatch(liga, random, 1, 2, match);
      const int* fields[8][2] = {
          {&scores.golLocalMatch1, &scores.golVisitMatch1}, {&scores.golLocalMatch2, &scores.golVisitMatch2},
          {&scores.golLocalMatch3, &scores.golVisitMatch3}, {&scores.golLocalMatch4, &scores.golVisitMatch4},
          {&scores.golLocalMatch5, &scores.golVisitMatch5}, {&scores.golLocalMatch6, &scores.golVisitMatch6},
          {&scores.golLocalMatch7, &scores.golVisitMatch7}, {&scores.golLocalMatch8, &scores.golVisitMatch8}};
      // The match number must be 1 to 8 here, as it indexes the table directly.
      const int goals = *fields[match - 1][home ? 0 : 1];
      low = std::min(low, goals);
      high = std::max(high, goals);
    }
    return {low, high};
  }
  LeagueTable liga;
  engine::Random random{7};
  DataTemporalPartidos scores;
};

TEST_F(OtherMatchScores, RangesByStrengthAndMatchNumber) {
  struct Case {
    int home, away, match;
    std::pair<int, int> homeGoals, awayGoals;
  };
  // Equal strength counts against the home side: at 80-80 it draws 0 to 2 and the visitors 0 to 5,
  // and one point more turns that round. In matches 4 to 6 a stronger home side also lifts both
  // minimums to 1.
  for (const Case& c :
       {Case{80, 80, 1, {0, 2}, {0, 5}}, Case{80, 80, 5, {0, 2}, {0, 5}}, Case{70, 90, 4, {0, 2}, {0, 5}},
        Case{81, 80, 1, {0, 5}, {0, 2}}, Case{81, 80, 7, {0, 5}, {0, 2}}, Case{81, 80, 4, {1, 5}, {1, 2}},
        Case{81, 80, 5, {1, 5}, {1, 2}}, Case{81, 80, 6, {1, 5}, {1, 2}}}) {
    strengths(c.home, c.away);
    EXPECT_EQ(range(c.match, true), c.homeGoals) << c.home << "-" << c.away << " match " << c.match;
    EXPECT_EQ(range(c.match, false), c.awayGoals) << c.home << "-" << c.away << " match " << c.match;
  }
}

TEST_F(OtherMatchScores, HomeDrawComesFirstFromScriptedSource) {
  strengths(81, 80);
  random.script({3, 1});
  scores.SimulateMatch(liga, random, 1, 2, 7);
  EXPECT_EQ(scores.golLocalMatch7, 3);
  EXPECT_EQ(scores.golVisitMatch7, 1);
  random.script({0, 0});
  scores.SimulateMatch(liga, random, 1, 2, 7);  // match 7 can end 0-0
  EXPECT_EQ(scores.golLocalMatch7, 0);
  EXPECT_EQ(scores.golVisitMatch7, 0);
}

TEST_F(OtherMatchScores, OutOfRangeDrawsNothing) {
  strengths(81, 80);
  // Both values still being there at the end shows that the rejected calls stopped before drawing.
  random.script({4, 2});
  scores.SimulateMatch(liga, random, 1, 2, 9);
  scores.SimulateMatch(liga, random, 1, 2, 0);
  scores.SimulateMatch(liga, random, 0, 2, 1);   // no slot 0
  scores.SimulateMatch(liga, random, 1, 17, 1);  // no slot 17
  EXPECT_EQ(random.scriptedLeft(), 2u);
  EXPECT_EQ(scores.golLocalMatch1, 0);
}
