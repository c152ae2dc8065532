/*
 * Builds a canvas in the current world, placing its elements through one helper, and returns the
 * two that the smoke test measures with a count of those made. The photo takes a second drawing
 * path: its own camera renders a figure on a reserved layer into a texture, which a raw image then
 * shows. That layer is taken away only from cameras that already exist, so the scene with the main
 * camera has to be built first.
 */
#pragma once
// The UI half of the test scene: a title text, flag images, a button with a label, a raw
// image showing a 3D photo of a footballer (a camera drawing into a texture), and a
// scroll view of rows, each an image and a text, as many as asked.
#include <string>

#include "engine/render/camera.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "assets/figures/footballer_figure.h"
#include "assets/textures/flag_textures.h"
#include "assets/textures/kit_textures.h"

namespace test {

struct RenderTestUi {
  engine::Text* title = nullptr;
  engine::RawImage* photo = nullptr;
  // Counts the objects made by uiElement, not the canvas: 7, plus one per flag and two per row, so
  // 8 rows give 23 plus the flags.
  int elements = 0;
};

inline engine::RectTransform& uiElement(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                        engine::Vector2 size, engine::Vector2 position) {
  auto& o = engine::GameObject::create(name, &parent);
  auto& rect = o.addComponent<engine::RectTransform>();
  // With both anchors on one point, the size delta is the element's whole size. Callers give
  // offsets to its centre: the top bar, 200 high at y = -100, just touches the canvas's top edge.
  rect.setAnchors(anchor, anchor);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(position);
  return rect;
}

// Reaches only the children attached at the time of the call, so a figure has to be fully built
// first.
inline void setLayerInTree(engine::GameObject& o, int layer) {
  o.setLayer(layer);
  for (auto& child : o.children()) setLayerInTree(*child, layer);
}

inline RenderTestUi buildRenderTestUi(int rows) {
  using namespace engine;
  constexpr int kPhotoLayer = 8;
  RenderTestUi ui;
  auto& library = world().system<TextureLibrary>();
  auto& canvasObject = GameObject::create("Canvas");
  canvasObject.addComponent<RectTransform>();
  canvasObject.addComponent<Canvas>();
  Transform& canvas = canvasObject.transform();

  auto& bar = uiElement("TopBar", canvas, {0.5f, 1}, {1080, 200}, {0, -100});
  bar.gameObject().addComponent<Image>().color = Color{0.05f, 0.1f, 0.2f, 0.85f};
  // Moved 120 to the left so that the title ends 230 right of the centre, clear of the photo,
  // which starts at 260 on a canvas 1080 wide.
  auto& titleRect = uiElement("Title", bar.transform(), {0.5f, 0.5f}, {700, 120}, {-120, 0});
  ui.title = &titleRect.gameObject().addComponent<Text>();
  ui.title->setText("FOOTBALL CAREER");
  ui.title->fontSize = 64;
  ui.title->fontStyle = FontStyle::Bold;
  ui.title->alignment = TextAlignment::MiddleCenter;
  // The smoke test finds glyphs by this yellow (red over 180, green over 150, blue under 120), so
  // change both together.
  ui.title->color = Color::bytes(255, 220, 60);
  ui.elements += 2;

  for (size_t i = 0; i < assets::textures::kFlagCountries.size(); ++i) {
    auto& flag = uiElement("Flag" + std::to_string(i), canvas, {0, 1}, {150, 100}, {110 + i * 180.0f, -290});
    flag.gameObject().addComponent<Image>().sprite.texture =
        library.load("Banderas/" + assets::textures::kFlagCountries[i]);
    ++ui.elements;
  }

  auto& button = uiElement("BotonPlay", canvas, {0.5f, 0}, {500, 150}, {0, 160});
  button.gameObject().addComponent<Image>().color = Color::bytes(40, 170, 80);
  button.gameObject().addComponent<Button>();
  auto& label =
      uiElement("Text", button.transform(), {0.5f, 0.5f}, {500, 150}, {0, 0}).gameObject().addComponent<Text>();
  label.setText("JUGAR");
  label.fontSize = 60;
  label.alignment = TextAlignment::MiddleCenter;
  ui.elements += 2;

  // The photo: a third footballer on a layer only the photo camera sees.
  auto photoTexture = Texture::renderTarget(256, 256, "Foto");
  auto& model = GameObject::create("jugador");
  assets::figures::buildFootballer(model,
                                   {library.load("Botas/rojas"),
                                    assets::textures::makeKitTexture("Azul", Color::bytes(30, 60, 200), Color::white(),
                                                                     assets::textures::KitPattern::Hoops),
                                    library.load("Pieles/piel1"), library.load("Dorsales/blanco")});
  model.transform().setPosition({0, -50, 0});
  setLayerInTree(model, kPhotoLayer);
  auto& photoCamera = GameObject::create("FotoCamera");
  // Stands 1.5 above the figure's feet on its +z side, the side it faces when not turned, so the
  // photo shows its front.
  photoCamera.transform().setPosition({0, -48.5f, 1.5f});
  photoCamera.transform().lookAt({0, -48.6f, 0});
  auto& cam = photoCamera.addComponent<Camera>();
  cam.targetTexture = photoTexture;
  cam.cullingMask = 1u << kPhotoLayer;
  // The smoke test looks for this colour around the figure, with red and green over 215 and blue
  // over 225.
  cam.clearColor = Color::bytes(230, 230, 240);
  for (Camera* c : world().system<RenderSystem>().cameras())
    if (c != &cam) c->cullingMask &= ~(1u << kPhotoLayer);
  auto& photo = uiElement("Foto", canvas, {1, 1}, {260, 260}, {-150, -130});
  ui.photo = &photo.gameObject().addComponent<RawImage>();
  ui.photo->texture = photoTexture;
  ++ui.elements;

  // The scroll view: a clipped viewport over a column of rows.
  auto& view = uiElement("ScrollView", canvas, {0.5f, 0.5f}, {800, 700}, {0, -250});
  view.gameObject().addComponent<Image>().color = Color{0, 0, 0, 0.45f};
  view.gameObject().addComponent<RectMask>();
  // Half the height as a downward offset keeps the content's top level with the view's. Eight rows
  // make it 880 high, 180 more than the view, while six or fewer fit without scrolling.
  auto& content = uiElement("Content", view.transform(), {0.5f, 1}, {800, rows * 110.0f}, {0, -rows * 55.0f});
  auto& scroll = view.gameObject().addComponent<ScrollRect>();
  scroll.content = &content;
  ui.elements += 2;
  for (int r = 0; r < rows; ++r) {
    // Each row is 100 high in a step of 110, leaving 5 free above and below: row 0 is centred at
    // -55 and row 7 at -825.
    auto& row = uiElement("Row" + std::to_string(r), content.transform(), {0.5f, 1}, {760, 100}, {0, -55 - r * 110.0f});
    auto& icon = row.gameObject().addComponent<Image>();
    icon.color = r % 2 == 0 ? Color::bytes(200, 60, 60) : Color::bytes(60, 90, 200);
    auto& text = uiElement("Text", row.transform(), {0.5f, 0.5f}, {700, 90}, {0, 0}).gameObject().addComponent<Text>();
    text.setText("Jornada " + std::to_string(r + 1));
    text.fontSize = 44;
    text.alignment = TextAlignment::MiddleLeft;
    ui.elements += 2;
  }
  return ui;
}

}  // namespace test
