#pragma once
// Web downloads for tests: answers are set per address beforehand and handed over at the
// next pump. An address without an answer fails. Addresses are checked as on the desktop.
#include <map>
#include <vector>

#include "engine/services/web_download.h"

namespace engine {

class ScriptedWebDownloads final : public WebDownloads {
 public:
  void answerText(std::string_view address, std::string text);
  // The body is decoded as a downloaded picture would be.
  void answerImage(std::string_view address, const std::string& pngBody, int maxSide = DownloadLimits{}.maxImageSide);
  void answerFailure(std::string_view address, std::string error);
  // Every address asked for, in order.
  const std::vector<std::string>& requested() const { return requested_; }
  void pump() override;

 private:
  void start(std::shared_ptr<Download> download, DownloadKind kind) override;
  std::map<std::string, DownloadResult, std::less<>> answers_;
  std::vector<std::shared_ptr<Download>> waiting_;
  std::vector<std::string> requested_;
};

}  // namespace engine
