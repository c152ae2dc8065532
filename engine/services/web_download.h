#pragma once
// Downloads of a text or an image by address. A download is started at once and ends in
// a later frame: its state changes only inside pump(), on the main thread, so a caller
// polls it once per frame. Failure is a state with a reason, never a crash.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

enum class DownloadState { Running, Done, Failed };

struct DownloadResult {
  DownloadState state = DownloadState::Failed;
  std::string text;    // a text download's body
  DecodedImage image;  // an image download's picture
  std::string error;   // why it failed
};

class Download {
 public:
  DownloadState state() const { return result_.state; }
  bool finished() const { return result_.state != DownloadState::Running; }
  const std::string& text() const { return result_.text; }
  const DecodedImage& image() const { return result_.image; }
  const std::string& error() const { return result_.error; }
  const std::string& address() const { return address_; }

 private:
  friend class WebDownloads;
  explicit Download(std::string address) : address_(std::move(address)) { result_.state = DownloadState::Running; }
  std::string address_;
  DownloadResult result_;
};

enum class DownloadKind { Text, Image };

struct DownloadLimits {
  size_t maxTextBytes = 1u << 20;   // 1 MiB
  size_t maxImageBytes = 8u << 20;  // 8 MiB
  int maxImageSide = 4096;          // pixels, for the width and for the height
  double timeLimitSeconds = 10;     // for the whole download, redirects included
  int maxRedirects = 3;
};

class WebDownloads {
 public:
  virtual ~WebDownloads() = default;
  std::shared_ptr<const Download> fetchText(std::string_view address) { return fetch(address, DownloadKind::Text); }
  std::shared_ptr<const Download> fetchImage(std::string_view address) { return fetch(address, DownloadKind::Image); }
  // Hands the results that have arrived to their downloads; once per frame.
  virtual void pump() = 0;

 protected:
  // Starts the work for a download whose address has passed the checks.
  virtual void start(std::shared_ptr<Download> download, DownloadKind kind) = 0;
  static void finish(Download& download, DownloadResult result) { download.result_ = std::move(result); }
  // A failed download that is handed over at the next pump (refused addresses).
  void failLater(std::shared_ptr<Download> download, std::string error);
  // Hands over the downloads failed by failLater; for pump().
  void handOverRefusals();

 private:
  std::shared_ptr<const Download> fetch(std::string_view address, DownloadKind kind);
  std::vector<std::pair<std::shared_ptr<Download>, std::string>> refused_;
};

// The body of an image download turned into a picture, or the reason it cannot be.
DownloadResult decodePng(const std::string& body, int maxSide);

}  // namespace engine
