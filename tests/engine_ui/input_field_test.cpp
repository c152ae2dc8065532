// Input fields: focus by tapping, typed text with its limits and filters, the end of an edit.
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace test {
namespace {

// Builds a field whose shown text and hint are separate child objects, handed to it as plain
// pointers. Listeners record each changed value and each ended edit, so the tests can check how
// often the events fire as well as what they carry.
class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() : root(canvas()) {
    auto& box = image("NameField", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100}, {0, 0}});
    field = &box.gameObject().addComponent<engine::InputField>();
    auto& shown = element("Text", box.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& hint = element("Placeholder", box.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    text = &shown.gameObject().addComponent<engine::Text>();
    placeholder = &hint.gameObject().addComponent<engine::Text>();
    placeholder->setText("Name");
    field->textComponent = text;
    field->placeholder = placeholder;
    field->onValueChanged.add([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.add([this](const std::string& t) { ends.push_back(t); });
    // Runs a frame before the test body, so the first tap meets a field that has been laid out.
    frames();
  }
  void type(const std::string& utf8) {
    world.input().typeText(utf8);
    frames();
  }
  // The press and the release each get a frame of their own, so one call counts as one complete
  // key stroke.
  void key(engine::Key k) {
    world.input().keyEvent(k, true);
    frames();
    world.input().keyEvent(k, false);
    frames();
  }
  // The middle of the 1080 × 1920 canvas, where the 600 × 100 box is anchored: it spans x 240 to
  // 840 and y 910 to 1010.
  const Vector2 centre{540, 960};
  engine::Canvas& root;
  engine::InputField* field = nullptr;
  engine::Text* text = nullptr;
  engine::Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingNeedsFocus) {
  type("ignored");
  EXPECT_EQ(field->text(), "");
  tap(centre);
  ASSERT_TRUE(field->isFocused());
  type("Pepe");
  EXPECT_EQ(field->text(), "Pepe");
  EXPECT_EQ(text->text(), "Pepe");
  // The four characters arrive in one frame and are reported as one change, not as one per
  // character.
  EXPECT_EQ(changes, (std::vector<std::string>{"Pepe"}));
  EXPECT_FALSE(placeholder->enabled());
}

// A limit of 0 means no limit, as the "Plain" case shows by keeping all its characters.
struct TypingCase {
  const char* name;
  engine::InputField::ContentType type;
  int limit;
  std::string typed;
  std::string expected;
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class Typing : public InputFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, KeepsWhatTheFieldAccepts) {
  const TypingCase& c = GetParam();
  field->contentType = c.type;
  field->characterLimit = c.limit;
  tap(centre);
  type(c.typed);
  EXPECT_EQ(field->text(), c.expected);
  // Text set by code obeys the same rules.
  field->setText("");
  // The field was emptied just above, so this result comes from setText and not from what the
  // typing left behind.
  field->setText(c.typed);
  EXPECT_EQ(field->text(), c.expected);
}

using Content = engine::InputField::ContentType;
// Filtering comes before counting: "9x87" with a limit of 2 gives "98", since the dropped x takes
// up no place. DigitsOnly means 0 to 9, so the Arabic digit goes too. In the invalid bytes, \xc3
// lacks its second byte, yet the "(" after it survives, and the cut-off sequence at the end is
// dropped. The control character literal is split because "\x01c" would be read as one longer hex
// escape.
INSTANTIATE_TEST_SUITE_P(Rules, Typing,
                         ::testing::Values(TypingCase{"Plain", Content::Standard, 0, "Iñaki", "Iñaki"},
                                           // The limit counts characters: "ñandú" is five of them in seven bytes.
                                           TypingCase{"LimitInCharacters", Content::Standard, 5, "ñandú12", "ñandú"},
                                           TypingCase{"DigitsOnly", Content::DigitsOnly, 0, "a1b2-3 ٤", "123"},
                                           TypingCase{"DigitsWithinLimit", Content::DigitsOnly, 2, "9x87", "98"},
                                           TypingCase{"ControlCharactersDropped", Content::Standard, 0,
                                                      "a\nb\t\x01"
                                                      "c\x7f",
                                                      "abc"},
                                           TypingCase{"InvalidBytesDropped", Content::Standard, 0,
                                                      "a\xff\xc3(b\xe2\x82", "a(b"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, LimitHoldsAcrossFrames) {
  field->characterLimit = 3;
  tap(centre);
  type("ab");
  // One place is left after "ab", so "c" is taken and "d" dropped; the field does not refuse the
  // whole string.
  type("cd");
  type("e");
  EXPECT_EQ(field->text(), "abc");
  field->setText("ñú");
  EXPECT_EQ(field->length(), 2) << "characters, not bytes";
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacter) {
  tap(centre);
  type("Jesú");
  // "ú" takes two bytes in UTF-8; removing just one would leave a broken sequence behind.
  key(engine::Key::Backspace);
  EXPECT_EQ(field->text(), "Jes");
  // Three characters remain for five presses, so the last two meet an empty field and must do
  // nothing.
  for (int i = 0; i < 5; ++i) key(engine::Key::Backspace);
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(placeholder->enabled()) << "while editing, the caret stands where the placeholder would";
  key(engine::Key::Return);
  EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, ReturnEndsTheEdit) {
  tap(centre);
  type("10");
  EXPECT_TRUE(text->caretVisible());
  key(engine::Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(text->caretVisible());
  EXPECT_EQ(ends, (std::vector<std::string>{"10"}));
  type("more");
  EXPECT_EQ(field->text(), "10");
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEditButTapOnItKeepsIt) {
  tap(centre);
  // The second tap lands on the field that already has the focus, so no edit ends and no listener
  // runs.
  tap(centre);
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(ends.empty());
  tap({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, HidingTheFieldEndsTheEdit) {
  tap(centre);
  type("Ana");
  // The edit ends within setActive itself: the checks follow with no frame in between, and the
  // listener still gets the text.
  field->gameObject().setActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Ana"}));
  EXPECT_EQ(ui().focusedField(), nullptr);
}

// Unlike hiding, destruction drops the edit silently, so no listener is called while its objects
// are being torn down.
TEST_F(InputFieldTest, DestroyingTheFieldEndsTheEditWithoutListeners) {
  tap(centre);
  type("Ana");
  world.destroy(root.gameObject());
  frames();
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(ui().focusedField(), nullptr);
  // One more frame runs with the field gone, to exercise the update after the focus has been
  // cleared.
  frames();
}

TEST_F(InputFieldTest, NotInteractableFieldDoesNotFocus) {
  field->interactable = false;
  tap(centre);
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, FocusingAnotherFieldEndsTheFirst) {
  auto& otherBox = image("Other", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100}, {0, 300}});
  auto& other = otherBox.gameObject().addComponent<engine::InputField>();
  tap(centre);
  // The other box is centred 300 above the middle, at y 1260. The single ended edit is the first
  // field's, as the recording listeners are attached to that one alone.
  tap({540, 1260});
  EXPECT_TRUE(other.isFocused());
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace test
