// Finding UI objects by name for scripted taps, as the headless game does with `tap @NAME`.
#include <variant>

#include "engine/app/script.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace test {
namespace {

// Looks up UI objects by name or path and taps them from a script. The scene holds two objects
// called "Play" under different parents, so a path is needed to tell them apart, and only the one
// in the panel counts taps. The script player asks the UI for a name's screen centre through its
// locator, which has to be set before the first command runs.
class LocatorTest : public UiTest {
 protected:
  LocatorTest() : root(canvas()) {
    world.input().setScreen(540, 960, 160);
    auto& panel = element("PanelPrincipal", root.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& play = image("Play", panel.transform(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {400, 160}, {0, 100}});
    play.gameObject().addComponent<engine::Button>().onClick.add([this] { ++plays; });
    auto& other = image("Other", root.transform(), {{0, 1}, {0, 1}, {0, 1}, {200, 200}, {0, 0}});
    image("Play", other.transform());  // the same name elsewhere
  }
  int runScript(const std::string& text) {
    auto parsed = engine::parseScript(text);
    auto* commands = std::get_if<std::vector<engine::ScriptCommand>>(&parsed);
    EXPECT_TRUE(commands);
    engine::ScriptPlayer player(*commands);
    player.setLocator([this](const std::string& name) { return ui().screenCenterOf(name); });
    int frameCount = 0;
    // Commands act before the step, so the world sees their input in that same frame. The cap of
    // 100 frames stops a script that would never finish.
    while (player.beforeFrame(world, kFrame) && frameCount < 100) {
      world.step(kFrame);
      ++frameCount;
    }
    scriptFailed = player.error().has_value();
    return frameCount;
  }
  engine::Canvas& root;
  int plays = 0;
  bool scriptFailed = false;
};

TEST_F(LocatorTest, FindsTheCentreByNameOrPathBeforeAnyFrame) {
  auto centre = ui().screenCenterOf("PanelPrincipal/Play");
  ASSERT_TRUE(centre);
  expectNear(*centre, {270, 90});  // (100 + 160 / 2) canvas units at half scale
  auto other = ui().screenCenterOf("Other/Play");
  ASSERT_TRUE(other);
  expectNear(*other, {50, 910});
  EXPECT_FALSE(ui().screenCenterOf("Missing"));
  // Each name in this path exists, but PanelPrincipal is not under Other, so the whole chain of
  // parents has to match. A path need not begin at the canvas, as the first lookup shows.
  EXPECT_FALSE(ui().screenCenterOf("Other/PanelPrincipal/Play"));
}

TEST_F(LocatorTest, InactiveObjectsCannotBeFound) {
  // The pointer is fetched while the panel is still active and its absence would end the test
  // here.
  engine::GameObject* panel = engine::GameObject::find("Canvas/PanelPrincipal");
  ASSERT_TRUE(panel);
  panel->setActive(false);
  EXPECT_FALSE(ui().screenCenterOf("PanelPrincipal/Play"));
}

TEST_F(LocatorTest, ScriptTapsTheNamedButton) {
  runScript("frames 2\ntap @PanelPrincipal/Play\nframes 2\n");
  EXPECT_FALSE(scriptFailed);
  EXPECT_EQ(plays, 1);
  // A name that cannot be found makes the player report an error and taps nothing, so the count
  // stays at 1.
  runScript("tap @Nowhere\n");
  EXPECT_TRUE(scriptFailed);
  EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace test
