/*
 * Plays the part of the network from a map: start() only notes and queues a download, and pump()
 * finishes it with whatever the map holds then. An answer set after the request still counts if it
 * comes before the pump.
 */
#include "engine/services/scripted_web_downloads.h"

namespace engine {

void ScriptedWebDownloads::answerText(std::string_view address, std::string text) {
  answers_[std::string(address)] = {DownloadState::Done, std::move(text), {}, {}};
}

void ScriptedWebDownloads::answerImage(std::string_view address, const std::string& pngBody, int maxSide) {
  answers_[std::string(address)] = decodePng(pngBody, maxSide);
}

void ScriptedWebDownloads::answerFailure(std::string_view address, std::string error) {
  answers_[std::string(address)] = {DownloadState::Failed, {}, {}, std::move(error)};
}

void ScriptedWebDownloads::start(std::shared_ptr<Download> download, DownloadKind) {
  requested_.push_back(download->address());
  waiting_.push_back(std::move(download));
}

void ScriptedWebDownloads::pump() {
  handOverRefusals();
  for (const auto& download : waiting_) {
    const auto found = answers_.find(download->address());
    // The answer is not used up, so later requests for the address get it again.
    finish(*download, found != answers_.end() ? found->second
                                              : DownloadResult{DownloadState::Failed, {}, {}, "no answer scripted"});
  }
  waiting_.clear();
}

}  // namespace engine
