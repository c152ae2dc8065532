// A career saved by the game manager and read back by the next run's game manager.
#include <gtest/gtest.h>

#include "tests/support/leagues.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "engine/store/memory_store.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

namespace {

// Call this before the first Instance() in a world: the tests create no manager by hand and expect
// Instance() to supply one.
void addTemplates(engine::World& world) {
  world.resources().setDataRoot(GAME_DATA_ROOT);
  world.resources().addTemplate("Game manager", [](engine::GameObject& root) {
    GameManager& manager = root.addComponent<GameManager>();
    // The lists need their entries before anything is marked as bought; the test writes to
    // pelosComprados[4], which an empty vector does not have.
    manager.botasCompradas.resize(6);
    manager.pelosComprados.resize(12);
    manager.accesoriosComprados.resize(6);
    manager.lujoComprados.resize(16);
  });
  world.resources().addTemplate("Audio manager", [](engine::GameObject& root) { root.addComponent<AudioManager>(); });
}

TEST(GameManagerSave, ACareerCarriesIntoTheNextRun) {
  // Declared outside both worlds so that its store outlives the first one and carries the career
  // over.
  engine::TestServices services;
  {
    engine::World world;
    addTemplates(world);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    test::fillLeaguesFromClubTable(*manager);
    manager->ligaJugador = manager->ligaInglesa3;
    manager->GamePersistentData().Iniciado(true);
    manager->GamePersistentData().Team(3);
    manager->GamePersistentData().Coins(321);
    manager->pelosComprados[4].comprado = true;
    manager->MatchSpeed(3);
    AudioManager::Instance()->MusicMuted(true);
    // The league tables and the career data are saved by separate calls, and the checks below need
    // both.
    manager->SaveLigas();
    manager->SaveData();
  }
  // The first world is gone by now, so the values read from here on have been through the store.
  engine::World world;
  addTemplates(world);
  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GamePersistentData().Coins(), 321);
  EXPECT_EQ(manager->GamePersistentData().Team(), 3);
  EXPECT_TRUE(manager->pelosComprados[4].comprado);
  EXPECT_EQ(manager->MatchSpeed(), 3);
  EXPECT_EQ(manager->ligaJugador[2].name, manager->ligaInglesa3[2].name);
  // Two empty names would also be equal, so the check above proves nothing without this one.
  EXPECT_FALSE(manager->ligaInglesa3[2].name.empty());
  ASSERT_NE(AudioManager::Instance(), nullptr);
  EXPECT_TRUE(AudioManager::Instance()->MusicMuted());
  // Only the music was muted; the two settings must not be mixed up on the way back.
  EXPECT_FALSE(AudioManager::Instance()->EffectSoundMuted());
  EXPECT_TRUE(services.store().hasKey("TiempoSalida"));

  manager->DeleteData();
  EXPECT_TRUE(services.store().keys().empty());
}

}  // namespace
