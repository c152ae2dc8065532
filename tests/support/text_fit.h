#pragma once
// No text overflows its box: a walk over every active text of a world's UI, laid out now,
// that names each one that does not fit (too wide, too tall, or a word broken between its
// letters). Every screen's screenshot test runs it in Spanish, English and German:
//   EXPECT_TRUE(test::allTextsFit(world)) << "options, " << language;
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace test {

struct TextOverflow {
  std::string path;  // "Canvas/Opciones/Panel/Titulo"
  std::string text;
  int shownSize = 0;
};

inline std::string uiPathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* o = object.parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
  return path;
}

inline std::vector<TextOverflow> overflowingTexts(engine::World& world) {
  auto& ui = world.system<engine::UiSystem>();
  ui.layout();
  std::vector<TextOverflow> found;
  for (const engine::UiElement& e : ui.elements()) {
    auto* text = dynamic_cast<engine::Text*>(e.graphic.get());
    if (!text || !text->isActiveAndEnabled() || text->fitsItsBox()) continue;
    found.push_back({uiPathOf(text->gameObject()), text->text(), text->shownFontSize()});
  }
  return found;
}

inline ::testing::AssertionResult allTextsFit(engine::World& world) {
  const std::vector<TextOverflow> found = overflowingTexts(world);
  if (found.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << found.size() << " text(s) overflow their box:";
  for (const TextOverflow& o : found) failure << "\n  " << o.path << " \"" << o.text << "\" at size " << o.shownSize;
  return failure;
}

}  // namespace test
