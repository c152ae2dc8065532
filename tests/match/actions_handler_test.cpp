// The event lists beside the scoreboard and the scene registry.
#include <gtest/gtest.h>

#include "match_fixture.h"
#include "tests/support/expect_near.h"

namespace {

using Kind = ActionsHandler::ActionTypes;

// Each test starts from a freshly built match, drives it through AddAction or a frame, then reads
// back two things: the text lines of a club and the icon objects copied under that club's parent
// node.
class EventLists : public match_test::MatchTest {
 protected:
  EventLists() {
    buildMatch();
    actions = sim->matchActions.get();
  }
  // The icon copies under a club's parent node.
  std::vector<engine::GameObject*> icons(int team) {
    std::vector<engine::GameObject*> out;
    // Any team but 1 reads the second parent, the same split the tests expect of AddAction, where
    // team 7 lands in team 2's list.
    for (auto& child : (team == 1 ? actions->parentT1 : actions->parentT2)->gameObject().children())
      out.push_back(child.get());
    return out;
  }
  ActionsHandler* actions = nullptr;
};

struct EventCase {
  Kind kind;
  const char* text;    // the line at minute 23
  const char* icon;    // the template copied beside it, or none
  // Not read when icon is null, so the cases without an icon leave it empty.
  engine::Color tint;  // the copy's image colour
};

class EachEvent : public EventLists, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EachEvent, TakesTheNextLineWithItsWordAndIcon) {
  const EventCase& c = GetParam();
  actions->AddAction(2, c.kind, 23);
  EXPECT_EQ(lines(2)[0], c.text);
  EXPECT_EQ(lines(1)[0], "") << "team 1's list is untouched";
  EXPECT_EQ(actions->_actionTeam2, 1);
  const auto copies = icons(2);
  // The return also keeps a null icon from reaching the std::string built below, and copies[0]
  // from being read in an empty vector.
  if (!c.icon) {
    EXPECT_TRUE(copies.empty());
    return;
  }
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->name(), std::string(c.icon) + "(Clone)");
  test::expectNear(copies[0]->transform().position(), actions->actionsImageT2[0]->transform().position());
  const engine::Color colour = copies[0]->getComponent<engine::Image>()->color;
  // Compared with a tolerance because channels such as 235 / 255 have no exact float value.
  EXPECT_NEAR(colour.r, c.tint.r, 1e-4f);
  EXPECT_NEAR(colour.g, c.tint.g, 1e-4f);
  EXPECT_NEAR(colour.b, c.tint.b, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachEvent,
    ::testing::Values(EventCase{Kind::BENCH, "ON THE BENCH", nullptr, {}},
                      EventCase{Kind::CAPTAIN, "CAPTAIN", nullptr, {}},
                      EventCase{Kind::SUBSTITUTED, "23' SUBSTITUTED", "Test/IconoCambio", engine::Color::white()},
                      EventCase{Kind::ENTER_FIELD, "23' ON THE PITCH", "Test/IconoCambio", engine::Color::white()},
                      EventCase{
                          Kind::YELLOW_CARD, "23' YELLOW CARD", "Test/IconoTarjeta", {1, 235 / 255.0f, 4 / 255.0f, 1}},
                      EventCase{Kind::RED_CARD, "23' RED CARD", "Test/IconoTarjeta", {1, 0, 0, 1}},
                      EventCase{Kind::GOAL, "23' GOAL", "Test/IconoGol", engine::Color::white()}));

TEST_F(EventLists, AFullListDropsFurtherEventsOfItsClubOnly) {
  // Runs one minute past the capacity: with five lines, minutes 1 to 5 fill them and the goal of
  // minute 6 must leave both the last line and the icon count as they were.
  for (int minute = 1; minute <= match_test::kLines + 1; ++minute) actions->AddAction(1, Kind::GOAL, minute);
  actions->AddAction(7, Kind::YELLOW_CARD, 40);
  EXPECT_EQ(lines(1).back(), "5' GOAL") << "the sixth goal is not shown";
  EXPECT_EQ(icons(1).size(), size_t(match_test::kLines));
  EXPECT_EQ(lines(2)[0], "40' YELLOW CARD") << "any team but 1 is the visiting club";
}

TEST_F(EventLists, AValueOutsideTheKindsUsesALineAndShowsNothing) {
  actions->AddAction(1, static_cast<Kind>(42), 10);
  actions->AddAction(1, Kind::GOAL, 11);
  EXPECT_EQ(lines(1)[0], "");
  EXPECT_EQ(lines(1)[1], "11' GOAL");
}

TEST_F(EventLists, TheBenchLineBookedOnTheFirstFrameSurvivesTheListsSetUp) {
  // Set before the first frame runs, so the booking and the lists' own set-up fall in the same
  // frame. A count of 1 afterwards shows the entry was neither wiped nor booked twice.
  record().Suplente(true);
  frame();
  EXPECT_EQ(lines(1)[0], "ON THE BENCH");
  EXPECT_EQ(actions->_actionTeam1, 1);
}

TEST_F(EventLists, TheRegistryHoldsTheSceneWhileItLivesAndIsEmptyAfterIt) {
  EXPECT_EQ(con::sim.get(), sim);
  EXPECT_EQ(con::sfx.get(), sfxManager);
  world.scenes().add("Empty", [](engine::Scene&) {});
  // Replaces the match scene, so from here on only the registry is checked, not the fixture's raw
  // pointers into the old scene.
  world.loadNow(*world.scenes().indexOf("Empty"));
  EXPECT_FALSE(con::sim);
  EXPECT_FALSE(con::sfx);
}

}  // namespace
