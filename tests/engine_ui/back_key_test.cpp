// The back key taps the way back of the screen shown: the topmost back button that nothing
// covers, once a press, and nothing when there is none.
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace test {
namespace {

class BackKeyTest : public UiTest {
 protected:
  BackKeyTest() : root(canvas()) {}

  engine::Button& backButton(const std::string& name, engine::Transform& parent, int& clicks) {
    engine::Button& button = image(name, parent, {{0, 1}, {0, 1}, {0, 1}, {120, 120}, {20, -20}})
                                 .gameObject()
                                 .addComponent<engine::Button>();
    button.answersBackKey = true;
    button.onClick.add([&clicks] { ++clicks; });
    return button;
  }
  void pressBack() {
    world.input().keyEvent(engine::Key::Escape, true);
    frames();
    world.input().keyEvent(engine::Key::Escape, false);
    frames();
  }

  engine::Canvas& root;
};

TEST_F(BackKeyTest, TapsTheTopmostUncoveredBackButtonOncePerPress) {
  int hubBack = 0, panelBack = 0;
  backButton("HubBack", root.transform(), hubBack);
  pressBack();
  EXPECT_EQ(hubBack, 1);

  // A panel over the hub with a back button of its own: only the panel's answers.
  auto& panel = image("Panel", root.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  engine::Button& panelButton = backButton("PanelBack", panel.transform(), panelBack);
  pressBack();
  EXPECT_EQ(hubBack, 1);
  EXPECT_EQ(panelBack, 1);

  // Not interactable: the panel still covers the hub's button, so nothing answers.
  panelButton.interactable = false;
  pressBack();
  EXPECT_EQ(hubBack, 1);
  EXPECT_EQ(panelBack, 1);

  // The panel gone, the hub's button answers again; an ordinary button never does.
  panel.gameObject().setActive(false);
  pressBack();
  EXPECT_EQ(hubBack, 2);
  int plain = 0;
  image("Plain", root.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      .gameObject()
      .addComponent<engine::Button>()
      .onClick.add([&plain] { ++plain; });
  pressBack();
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(hubBack, 2);
}

}  // namespace
}  // namespace test
