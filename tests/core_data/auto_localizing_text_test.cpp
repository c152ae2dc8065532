/*
 * Checks that a label whose text is a key is replaced by the German text in upper case, and that
 * an unknown key stays as it is. The language, data folder and manager template are set up before
 * any label is made.
 */
#include <gtest/gtest.h>

#include "core/auto_localizing_text.h"
#include "core/game_manager.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace {

class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    services.settings().set("language", "German");
    world.resources().setDataRoot(GAME_DATA_ROOT);
    world.resources().addTemplate("Game manager", [](engine::GameObject& root) { root.addComponent<GameManager>(); });
  }
  std::string label(const std::string& key) {
    engine::GameObject& object = engine::GameObject::create("Label");
    // The key has to be in the widget before AutoLocalizingText is added, since the text is read
    // back straight afterwards.
    object.addComponent<engine::Text>().setText(key);
    object.addComponent<AutoLocalizingText>();
    return object.getComponent<engine::Text>()->text();
  }
  engine::TestServices services;
  engine::World world;
};

TEST_F(Labels, KnownKeyShowsTheUpperCasedText) { EXPECT_EQ(label("Cargando"), "WIRD GELADEN"); }

TEST_F(Labels, UnknownKeyStaysOnTheLabel) { EXPECT_EQ(label("No.Such.Key"), "No.Such.Key"); }

TEST_F(Labels, WithoutAWidgetNothingHappens) {
  engine::GameObject& object = engine::GameObject::create("Bare");
  EXPECT_NO_FATAL_FAILURE(object.addComponent<AutoLocalizingText>());
}

}  // namespace
