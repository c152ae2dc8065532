#pragma once
// Web downloads with libcurl, each on a worker thread of its own; results reach their
// downloads in pump(), on the main thread. Redirects are followed one by one, and every
// address on the way must pass the same checks as the first.
#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/services/web_download.h"

namespace engine {

class CurlWebDownloads final : public WebDownloads {
 public:
  explicit CurlWebDownloads(DownloadLimits limits = {});
  // Running downloads are stopped and their threads joined.
  ~CurlWebDownloads() override;
  void pump() override;

 private:
  struct Job {
    std::shared_ptr<Download> download;
    std::optional<DownloadResult> result;  // set by the worker, under the mutex
    std::thread worker;
  };
  void start(std::shared_ptr<Download> download, DownloadKind kind) override;
  DownloadResult run(const std::string& address, DownloadKind kind) const;

  const DownloadLimits limits_;
  std::mutex mutex_;
  std::list<Job> jobs_;
  std::atomic<bool> stopping_{false};
};

}  // namespace engine
