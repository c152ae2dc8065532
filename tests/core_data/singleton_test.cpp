/*
 * Drives Singleton's Instance() against a real engine::World: how an instance is found, made from
 * a named template, kept, lost and refused. The small classes differ in what their Template()
 * supplies, and SingletonTest registers templates for two of them before each test. Instance()
 * takes no world argument, so a World must exist and hold the template before a call can make
 * anything. Results are read from the returned pointer, the kept scene's roots and the captured
 * log.
 */
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

class Managed : public Singleton<Managed> {
 public:
  // The second argument asks for the made object to be kept. Plain leaves it out and its object
  // stays out of the kept scene.
  static TemplateAttribute Template() { return TemplateAttribute("Managed thing", true); }
  // Calls Instance() while the object is still being created. The pointer stored here must be the
  // object itself, otherwise creation would have started a second copy.
  void onCreate() override { seenFromCreate = Instance(); }
  Managed* seenFromCreate = nullptr;
};

class Plain : public Singleton<Plain> {
 public:
  static TemplateAttribute Template() { return TemplateAttribute("Plain thing"); }
};

class NoAttribute : public Singleton<NoAttribute> {};

class Unlisted : public Singleton<Unlisted> {
 public:
  static TemplateAttribute Template() { return TemplateAttribute("Nowhere", true); }
};

class Unnamed : public Singleton<Unnamed> {
 public:
  // An empty name fails in its own way, with a log line containing "vacío", unlike Unlisted, whose
  // name is fine but has no template registered.
  static TemplateAttribute Template() { return TemplateAttribute("", true); }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.resources().addTemplate("Managed thing", [](engine::GameObject& root) { root.addComponent<Managed>(); });
    world.resources().addTemplate("Plain thing", [](engine::GameObject&) {});  // holds no component
  }
  engine::World world;
  engine::LogCapture log;
};

// Compares addresses, not names, and looks at roots only, so a child of a kept object would give
// false.
bool kept(engine::World& w, const engine::GameObject& object) {
  for (auto& root : w.keptScene().roots())
    if (root.get() == &object) return true;
  return false;
}

TEST_F(SingletonTest, MadeOnceFromItsTemplateAndKept) {
  Managed* first = Managed::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Managed thing");
  EXPECT_TRUE(kept(world, first->gameObject()));
  EXPECT_EQ(first->seenFromCreate, first);  // the copy's creation step finds the copy
  EXPECT_EQ(Managed::Instance(), first);
  EXPECT_EQ(engine::findObjectsOfType<Managed>().size(), 1u);
}

TEST_F(SingletonTest, TemplateWithoutTheComponentGetsOneAndNotKept) {
  // The template builds an object without a Plain, so Instance() has to add the component itself
  // and warns with the template's name.
  Plain* plain = Plain::Instance();
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Plain thing"));
  EXPECT_FALSE(kept(world, plain->gameObject()));
  EXPECT_EQ(Plain::Instance(), plain);
}

TEST_F(SingletonTest, DuplicatesInTheSceneKeepTheFirst) {
  Plain& a = engine::GameObject::create("A").addComponent<Plain>();
  engine::GameObject::create("B").addComponent<Plain>();
  EXPECT_EQ(Plain::Instance(), &a);
  EXPECT_EQ(engine::findObjectsOfType<Plain>().size(), 1u);
  int warnings = 0;
  // Counts lines instead of using contains(), because one warning for the whole clean-up is
  // expected, not one for each call.
  for (const auto& line : log.lines())
    if (line.text.find("más de una instancia") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(kept(world, a.gameObject()));  // found, not made: not kept
  // Removing the duplicate did not end the class's lifetime.
  EXPECT_EQ(Plain::Instance(), &a);
}

TEST_F(SingletonTest, DestroyedWithoutQuittingIsMadeAgain) {
  Managed* first = Managed::Instance();
  // No quit() comes first, so this loss counts as an ordinary one and the next Instance() makes a
  // replacement.
  world.destroyNow(first->gameObject());
  Managed* second = Managed::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "El cierre de la aplicación"));
}

TEST_F(SingletonTest, AfterTheApplicationQuitsNothingIsMade) {
  Managed* first = Managed::Instance();
  world.quit();
  world.destroyNow(first->gameObject());
  EXPECT_EQ(Managed::Instance(), nullptr);
  EXPECT_EQ(Managed::Instance(), nullptr);
  int warnings = 0;
  for (const auto& line : log.lines())
    if (line.text.find("El cierre de la aplicación ha eliminado el Singleton de tipo") != std::string::npos &&
        line.text.find("Managed") != std::string::npos)
      ++warnings;
  // One warning for each refused call: two calls after quitting give two lines.
  EXPECT_EQ(warnings, 2);
  EXPECT_TRUE(engine::findObjectsOfType<Managed>().empty());
}

TEST_F(SingletonTest, FailuresGiveNothingAndALogLine) {
  EXPECT_EQ(NoAttribute::Instance(), nullptr);
  EXPECT_EQ(Unnamed::Instance(), nullptr);
  EXPECT_EQ(Unlisted::Instance(), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NoAttribute"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "vacío"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nowhere"));
  // The next call tries again.
  world.resources().addTemplate("Nowhere", [](engine::GameObject& root) { root.addComponent<Unlisted>(); });
  EXPECT_NE(Unlisted::Instance(), nullptr);
}

// Uses no fixture because it needs two worlds in turn. The inner block ends the first world,
// already quit, before the second is made; a quit state that outlived its world would make the
// last call return null.
TEST(SingletonAcrossWorlds, ANewWorldStartsAfresh) {
  engine::LogCapture log;
  {
    engine::World w;
    w.resources().addTemplate("Managed thing", [](engine::GameObject& root) { root.addComponent<Managed>(); });
    ASSERT_NE(Managed::Instance(), nullptr);
    w.quit();
  }
  engine::World w;
  w.resources().addTemplate("Managed thing", [](engine::GameObject& root) { root.addComponent<Managed>(); });
  EXPECT_NE(Managed::Instance(), nullptr);
}

}  // namespace
