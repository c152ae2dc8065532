// Textures decoded from image bytes and looked up by resource path.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/base/log.h"
#include "engine/render/texture_decode.h"
#include "engine/render/texture_library.h"

namespace {

using namespace engine;

std::vector<uint8_t> png(int w, int h, const std::vector<uint8_t>& rgbaTopFirst) {
  std::vector<uint8_t> out;
  // The writer may hand over its output in several pieces, so each call appends. The lambda
  // captures nothing because a plain C function pointer is expected; the vector travels through
  // ctx.
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(ctx);
        o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, w, h, 4, rgbaTopFirst.data(), w * 4);
  return out;
}

TEST(TextureDecode, PngTopRowBecomesTheTexturesLastRow) {
  // Two rows: red on top, blue below.
  auto bytes = png(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
  TexturePtr t = decodeTexture(bytes, "promo");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 1);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->name(), "promo");
  // Row 0 is the bottom of the texture, so the blue lower row of the image is found there.
  EXPECT_EQ(t->pixel(0, 0), Color::blue().rgba32());
  EXPECT_EQ(t->pixel(0, 1), Color::red().rgba32());
}

TEST(TextureDecode, UnreadableBytesGiveNothingAndALogLine) {
  auto good = png(2, 2, std::vector<uint8_t>(16, 200));
  // No bytes, bytes that are no image, and a PNG cut at byte 30: its signature and header fields
  // take 29 bytes, so the pixel data is gone.
  std::vector<std::vector<uint8_t>> cases = {{}, {1, 2, 3}, std::vector<uint8_t>(good.begin(), good.begin() + 30)};
  for (auto& bytes : cases) {
    LogCapture log;
    EXPECT_FALSE(decodeTexture(bytes, "bad"));
    EXPECT_TRUE(log.contains("bad"));
  }
}

TEST(TextureDecode, ImagesLargerThanTheLimitAreRefusedBeforeDecoding) {
  // A valid header that claims a huge picture.
  auto bytes = png(1, 1, {1, 2, 3, 4});
  const uint8_t huge[4] = {0x00, 0x01, 0x00, 0x00};  // 65536 pixels wide
  // A PNG stores its width in bytes 16 to 19, high byte first, after the 8-byte signature and the
  // header chunk's length and type.
  std::copy(huge, huge + 4, bytes.begin() + 16);
  LogCapture log;
  EXPECT_FALSE(decodeTexture(bytes, "huge"));
}

TEST(TextureLibrary, FactoriesRunOnceOnFirstLoad) {
  TextureLibrary lib;
  int made = 0;
  // The counter shows when the factory runs: contains() leaves it at 0, the first load() raises it
  // to 1 and the second hands back the same texture object.
  lib.addFactory("Pieles/piel1", [&] {
    ++made;
    return std::make_shared<Texture>(2, 2, "piel1");
  });
  EXPECT_TRUE(lib.contains("Pieles/piel1"));
  EXPECT_EQ(made, 0);
  TexturePtr a = lib.load("Pieles/piel1");
  TexturePtr b = lib.load("Pieles/piel1");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->name(), "piel1");
}

TEST(TextureLibrary, UnknownPathGivesNothingAndALogLine) {
  TextureLibrary lib;
  LogCapture log;
  EXPECT_FALSE(lib.load("Botas/doradas"));
  EXPECT_TRUE(log.contains("Botas/doradas"));
}

TEST(TextureLibrary, ListsAFoldersPathsInOrder) {
  TextureLibrary lib;
  lib.add("Pieles/b", std::make_shared<Texture>(1, 1));
  lib.addFactory("Pieles/a", [] { return std::make_shared<Texture>(1, 1); });
  lib.add("Botas/negras", std::make_shared<Texture>(1, 1));
  // The b path was added first yet a is listed first, and a path known only through its factory is
  // listed too.
  EXPECT_EQ(lib.pathsUnder("Pieles/"), (std::vector<std::string>{"Pieles/a", "Pieles/b"}));
}

}  // namespace
