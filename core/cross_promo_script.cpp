/*
 * Downloads a link and a picture from the server named in the settings and shows a pop-up once the
 * picture is there. The two downloads run side by side, and the pop-up waits for the picture
 * alone, so gameLink can still be empty when the player clicks; OnClickPlay checks it for that
 * reason. The addresses are built in onCreate, before onFirstFrame tests them.
 */
#include "core/cross_promo_script.h"

#include <cstring>

#include "core/macro_ads_manager.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/raw_image.h"

namespace {

std::string joinAddress(const std::string& server, const char* path) {
  // An empty server gives an empty address, not a bare path, and onFirstFrame reads that as the
  // feature being off.
  if (server.empty()) return "";
  return server.back() == '/' ? server + path : server + "/" + path;
}

// The downloaded picture (rows from the top) as a texture (rows from the bottom).
engine::TexturePtr textureOf(const engine::DecodedImage& image) {
  auto texture = std::make_shared<engine::Texture>(image.width, image.height, "CrossPromo");
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  auto* pixels = reinterpret_cast<uint8_t*>(texture->data());
  // In a picture 3 rows high, row 0 goes to row 2 and row 2 to row 0. The copy trusts the sizes,
  // so rgba must hold width * height * 4 bytes; LoadImage checks this before calling.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(pixels + static_cast<size_t>(image.height - 1 - y) * rowBytes, image.rgba.data() + y * rowBytes,
                rowBytes);
  texture->touch();
  return texture;
}

// The wait holds a plain pointer: the routine's own handle keeps the download alive, and a
// wait that owned a copy of it would be destroyed twice by GCC 12's coroutine code.
engine::detail::WaitAwaiter untilFinished(const engine::Download& download) {
  const engine::Download* watched = &download;
  return engine::waitUntil([watched] { return watched->finished(); });
}

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(blanks);
  // Text made only of blanks ends here, since substr would throw on a start of npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool isWebLink(const std::string& link) {
  const std::string address = trimmed(link);
  // rfind with position 0 tests only the start of the text. Any other scheme, or one in capitals,
  // is refused.
  return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

void CrossPromoScript::onCreate() {
  const std::string server = engine::services().settings().get(engine::setting::kCrossPromotionServer);
  linkUrlAndroid = joinAddress(server, kLinkPathAndroid);
  linkUrliOS = joinAddress(server, kLinkPathIOS);
  urlImgLandscape = joinAddress(server, kImagePathLandscape);
  urlImgPortrait = joinAddress(server, kImagePathPortrait);
}

void CrossPromoScript::onFirstFrame() {
  // All four addresses come from the same server setting, so testing one covers them all.
  if (linkUrlAndroid.empty()) {
    engine::log::info("CrossPromoScript: no cross-promotion server in the settings; no pop-up");
    return;
  }
  startRoutine(LoadText());
  startRoutine(LoadImage());
}

engine::Routine CrossPromoScript::LoadText() {
  co_await engine::nextFrame();
  auto download = engine::services().web().fetchText(linkUrlAndroid);
  co_await untilFinished(*download);
  if (download->state() != engine::DownloadState::Done) {
    engine::log::warning("CrossPromoScript: link download failed: " + download->error());
    co_return;
  }
  // isWebLink trims a copy of its own, but OnClickPlay opens gameLink as stored, so a trailing
  // line break has to go here.
  gameLink = trimmed(download->text());
}

engine::Routine CrossPromoScript::LoadImage() {
  co_await engine::nextFrame();
  auto download = engine::services().web().fetchImage(portrait ? urlImgPortrait : urlImgLandscape);
  co_await untilFinished(*download);
  // The reference stays valid because this routine holds the download. The test below demands
  // exact data: a 2 by 3 picture must bring 24 bytes.
  const engine::DecodedImage& picture = download->image();
  // Without a picture there is nothing to show: the pop-up stays hidden.
  if (download->state() != engine::DownloadState::Done || picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
    engine::log::warning("CrossPromoScript: picture download failed: " + download->error());
    co_return;
  }
  if (img) img->texture = textureOf(picture);
  showPopUp(true);
}

void CrossPromoScript::OnClickPlay() {
  if (isWebLink(gameLink)) {
    // Coming back from the store shows no interstitial.
    if (MacroAdsManager* ads = MacroAdsManager::Instance()) ads->noAdAfterOnPause = true;
    // Opened after the flag is set, since opening a link can send the game to the background at
    // once.
    engine::services().links().open(gameLink);
  } else {
    engine::log::warning("CrossPromoScript: the downloaded link is not a web address; nothing opened");
  }
  showPopUp(false);
}

void CrossPromoScript::OnClickQuit() { showPopUp(false); }

void CrossPromoScript::showPopUp(bool shown) {
  // The pop-up has to remain the first child. Only that child is switched, so this object and its
  // routines stay active while it is hidden.
  if (engine::Transform* popUp = transform().child(0)) popUp->gameObject().setActive(shown);
}
