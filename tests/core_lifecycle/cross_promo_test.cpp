// The cross-promotion pop-up: two downloads, then a play and a close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cross_promo_script.h"
#include "core/macro_ads_manager.h"
#include "engine/services/scripted_web_downloads.h"
#include "engine/ui/raw_image.h"
#include "tests/support/game_test.h"
#include "scenes/core_panels.h"
#include "scenes/ui_builder.h"
#include "stb_image_write.h"

namespace {

// Must stay above the addresses built from it, since globals in one source file are initialised
// from top to bottom.
const std::string kServer = "https://promo.example/";
const std::string kLink = kServer + "crosspromotion/googlePlayLink.txt";
const std::string kPortrait = kServer + "crosspromotion/portrait/CrossPromo.png";
const std::string kLandscape = kServer + "crosspromotion/landscape/CrossPromo.png";

// Builds a uniform RGBA picture in memory. The writer may hand over its output in several pieces,
// so the callback appends each one. Each row takes width * 4 bytes, which is also the stride
// passed in.
std::string pngOf(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
  std::string out;
  stbi_write_png_to_func([](void* context, void* data,
                            int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                         &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

class CrossPromotion : public test::GameTest {
 protected:
  // The address is set before any pop-up exists. A test that wants another one must change it
  // before placePopUp().
  CrossPromotion() { services.settings().set(engine::setting::kCrossPromotionServer, kServer); }
  // Script the web answers before calling this, because the frames it runs carry out the
  // downloads. The orientation is set before the first of those frames, so it is in place when the
  // picture's address is chosen.
  CrossPromoScript& placePopUp(bool portrait = true) {
    scenes::buildCrossPromotion(scenes::ui::canvas("Canvas"));
    auto* promo = engine::findObjectOfType<CrossPromoScript>();
    promo->portrait = portrait;
    frames(4);
    return *promo;
  }
  // A hidden pop-up is not found by its path, so a null result stands for not shown.
  bool popUpShown() { return engine::GameObject::find("Canvas/CrossPromo/PopUp") != nullptr; }
  engine::ScriptedWebDownloads& web() { return services.web(); }
};

TEST_F(CrossPromotion, ShowsThePictureAndOpensTheTrimmedLinkWithoutAResumeAd) {
  auto& ads = engine::GameObject::create("Ads").addComponent<MacroAdsManager>();
  // Blanks before the link and a line ending after it must both be gone from the address that is
  // opened.
  web().answerText(kLink, "  https://store.example/app?id=7 \r\n");
  web().answerImage(kPortrait, pngOf(4, 6));
  CrossPromoScript& promo = placePopUp();
  ASSERT_TRUE(popUpShown());
  ASSERT_TRUE(promo.img->texture);
  EXPECT_EQ(promo.img->texture->width(), 4);
  EXPECT_EQ(promo.img->texture->height(), 6);
  // Cleared right before the click, so a true value afterwards can only come from OnClickPlay().
  ads.noAdAfterOnPause = false;
  promo.OnClickPlay();
  EXPECT_EQ(services.links().opened(), std::vector<std::string>{"https://store.example/app?id=7"});
  EXPECT_TRUE(ads.noAdAfterOnPause);
  EXPECT_FALSE(popUpShown());
}

TEST_F(CrossPromotion, ALinkThatIsNoWebAddressIsNotOpened) {
  web().answerText(kLink, "file:///etc/passwd");
  web().answerImage(kPortrait, pngOf(2, 2));
  CrossPromoScript& promo = placePopUp();
  // The click still closes the pop-up although the link is refused.
  promo.OnClickPlay();
  EXPECT_TRUE(services.links().opened().empty());
  EXPECT_FALSE(popUpShown());
}

TEST_F(CrossPromotion, AFailedOrUndecodablePictureLeavesThePopUpHidden) {
  web().answerText(kLink, "https://store.example/app");
  // The download itself succeeds here and only decoding fails, unlike the next test, where no
  // bytes arrive at all.
  web().answerImage(kPortrait, "not a png at all");
  placePopUp();
  EXPECT_FALSE(popUpShown());
}

TEST_F(CrossPromotion, AFailedPictureDownloadLeavesThePopUpHidden) {
  web().answerFailure(kPortrait, "timed out");
  placePopUp();
  EXPECT_FALSE(popUpShown());
}

TEST_F(CrossPromotion, TheLandscapePictureIsFetchedWhenNotPortrait) {
  web().answerImage(kLandscape, pngOf(6, 4));
  placePopUp(false);
  EXPECT_TRUE(popUpShown());
  // Compares the whole list: the link is requested first, then the landscape picture, and the
  // portrait one not at all.
  EXPECT_EQ(web().requested(), (std::vector<std::string>{kLink, kLandscape}));
}

TEST_F(CrossPromotion, ThePopUpMayComeBeforeTheLinkAndCloses) {
  // Only the picture gets an answer, so the pop-up must not wait for the link.
  web().answerImage(kPortrait, pngOf(2, 2));
  CrossPromoScript& promo = placePopUp();
  EXPECT_TRUE(popUpShown());
  EXPECT_TRUE(promo.gameLink.empty());
  promo.OnClickQuit();
  EXPECT_FALSE(popUpShown());
  // Further frames make sure that nothing brings the closed pop-up back.
  frames(3);
  EXPECT_FALSE(popUpShown());
}

TEST_F(CrossPromotion, WithoutAServerNothingIsDownloaded) {
  // Replaces the address set by the fixture's constructor, before the pop-up is built.
  services.settings().set(engine::setting::kCrossPromotionServer, "");
  placePopUp();
  EXPECT_TRUE(web().requested().empty());
  EXPECT_FALSE(popUpShown());
}

struct LinkCase {
  const char* link;
  bool web;
};

class WebLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(WebLinks, AreHttpOrHttpsOnceTrimmed) {
  EXPECT_EQ(isWebLink(GetParam().link), GetParam().web) << GetParam().link;
}

INSTANTIATE_TEST_SUITE_P(Links, WebLinks,
                         ::testing::Values(LinkCase{"https://a.example/x", true}, LinkCase{"http://a.example", true},
                                           LinkCase{" \thttps://a.example\n", true}, LinkCase{"", false},
                                           LinkCase{"market://details?id=1", false}, LinkCase{"javascript:x", false},
                                           LinkCase{"HTTPS://A.EXAMPLE", false}, LinkCase{"ftp://a.example", false}));

}  // namespace
