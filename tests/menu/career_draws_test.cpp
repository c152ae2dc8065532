// The draws a new player meets, through the game's own start: every run seeds its random
// source afresh, so two runs are offered different clubs, and --seed replays a run's offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/store/game_database.h"
#include "engine/store/sqlite_store.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_inicio_juego.h"
#include "scenes/build_list.h"
#include "tests/support/temp_folder.h"

namespace {

// Takes the new career's five offers once the panel has drawn them, then ends the run.
class OfferReader : public engine::Behaviour {
 public:
  std::vector<int>* offers = nullptr;
  void onFrame() override {
    MainMenuManager* hub = MainMenuManager::Find();
    const PanelInicioJuego* panel = hub ? hub->panelInicio.get() : nullptr;
    if (!panel || panel->opcion1 == 0) return;
    *offers = {panel->opcion1, panel->opcion2, panel->opcion3, panel->opcion4, panel->opcion5};
    engine::world().quit();
  }
};

// A first run of the game, consent given, headless with these extra arguments: its offers.
std::vector<int> offersOfARun(std::vector<std::string> extra = {}) {
  test::TempFolder data;
  engine::SqliteStore(engine::openGameDatabase(data.path()).database).setInt("GDPR", 1);
  std::vector<std::string> args{"football_career", "--headless",        "--frames", "1200",
                                "--data-dir",      data.path().string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  auto parsed = engine::parseAppOptions(static_cast<int>(argv.size()), argv.data());
  EXPECT_TRUE(std::holds_alternative<engine::AppOptions>(parsed));
  engine::AppOptions options = std::get<engine::AppOptions>(parsed);
  options.dataRoot = GAME_DATA_ROOT;
  std::vector<int> offers;
  EXPECT_EQ(engine::Application(options).run([&offers](engine::World& world) {
    scenes::registerAll(world);
    engine::GameObject& reader = engine::GameObject::create("OfferReader");
    reader.addComponent<OfferReader>().offers = &offers;
    world.keepAcrossLoads(reader);
  }),
            0);
  EXPECT_EQ(offers.size(), 5u) << "the new career's offers were not drawn";
  return offers;
}

TEST(CareerDraws, TwoRunsWithoutASeedAreOfferedDifferentClubs) {
  // Each offer is one club of sixteen: five alike by chance is one run in a million.
  EXPECT_NE(offersOfARun(), offersOfARun());
}

TEST(CareerDraws, TheSameSeedOffersTheSameClubs) {
  const std::vector<int> first = offersOfARun({"--seed", "7"});
  EXPECT_EQ(offersOfARun({"--seed", "7"}), first);
  EXPECT_NE(offersOfARun({"--seed", "8"}), first);
}

}  // namespace
