/*
 * Checks an address before a download starts, and decodes the body of an image download. An
 * accepted address goes to start(); a refused one waits in refused_ until handOverRefusals(), so
 * its caller too first sees Running and later Failed. decodePng keeps no state and reports trouble
 * through its result.
 */
#include "engine/services/web_download.h"

#include <stb_image.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/services/web_address.h"

namespace engine {

std::shared_ptr<const Download> WebDownloads::fetch(std::string_view address, DownloadKind kind) {
  std::shared_ptr<Download> download(new Download(std::string(address)));
  std::string why;
  if (!addressAllowed(address, AddressUse::Download, why)) {
    log::warning("web: refused to download \"" + std::string(address) + "\": " + why);
    failLater(download, why);
  } else {
    start(download, kind);
  }
  return download;
}

void WebDownloads::failLater(std::shared_ptr<Download> download, std::string error) {
  refused_.emplace_back(std::move(download), std::move(error));
}

void WebDownloads::handOverRefusals() {
  for (auto& [download, error] : refused_) finish(*download, {DownloadState::Failed, {}, {}, std::move(error)});
  refused_.clear();
}

DownloadResult decodePng(const std::string& body, int maxSide) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Begins as Failed, so the early returns need only set the reason.
  DownloadResult result;
  // stb_image reads other formats too, so this check is what limits input to PNG. The size is
  // tested first because memcmp would read past the end of a shorter body.
  if (body.size() < sizeof kSignature || std::memcmp(body.data(), kSignature, sizeof kSignature) != 0) {
    result.error = "the picture is not a PNG image";
    return result;
  }
  const auto* bytes = reinterpret_cast<const stbi_uc*>(body.data());
  const int length = static_cast<int>(body.size());
  int width = 0, height = 0, channels = 0;
  // Reads the dimensions without decoding, so an oversized picture is refused before its pixels
  // are allocated: with maxSide 4096, 4097 x 1 is refused, while 4096 x 4096 passes and takes 64
  // MiB as RGBA.
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
    result.error = "the PNG image is damaged";
    return result;
  }
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
    result.error =
        "the PNG image is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than allowed";
    return result;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
  if (!pixels) {
    result.error = std::string("the PNG image is damaged: ") + stbi_failure_reason();
    return result;
  }
  result.image.width = width;
  result.image.height = height;
  result.image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  result.state = DownloadState::Done;
  return result;
}

}  // namespace engine
