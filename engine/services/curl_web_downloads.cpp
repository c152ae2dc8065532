/*
 * Fetches web addresses on worker threads and finishes the downloads on the thread that calls
 * pump. A worker does its transfer without the lock and takes the mutex only to store the result;
 * pump moves jobs that hold a result out of the shared list, then joins and finishes them. The
 * destructor raises stopping_, which transfers poll, before it joins the rest.
 */
#include "engine/services/curl_web_downloads.h"

#include <curl/curl.h>

#include <chrono>
#include <system_error>

#include "engine/base/log.h"
#include "engine/services/web_address.h"

namespace engine {

namespace {

struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Counts the bytes that really arrive, so it also covers a server that announces no length. With
  // a limit of 1000 and 900 held, a chunk of 200 is refused whole; the flag tells run the reason,
  // as curl reports just a write error.
  if (t.body.size() + bytes > t.maxBytes) {
    t.tooLarge = true;
    return 0;  // aborts the transfer
  }
  t.body.append(data, bytes);
  return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Any value but zero makes curl abort. Curl also calls this while no data moves, so a stalled
  // transfer notices the stop.
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DownloadResult failure(std::string error) { return {DownloadState::Failed, {}, {}, std::move(error)}; }

}  // namespace

CurlWebDownloads::CurlWebDownloads(DownloadLimits limits) : limits_(limits) { initialiseCurlOnce(); }

CurlWebDownloads::~CurlWebDownloads() {
  stopping_ = true;
  // The mutex is not held here: a worker needs it to store its result, and joining under it would
  // deadlock.
  for (Job& job : jobs_) job.worker.join();
}

void CurlWebDownloads::start(std::shared_ptr<Download> download, DownloadKind kind) {
  std::lock_guard lock(mutex_);
  // A list keeps its elements in place when others are added or spliced away, so the worker can
  // hold a reference to its job.
  Job& job = jobs_.emplace_back();
  job.download = std::move(download);
  try {
    job.worker = std::thread([this, &job, address = job.download->address(), kind] {
      DownloadResult result = run(address, kind);
      std::lock_guard lock(mutex_);
      job.result = std::move(result);
    });
  } catch (const std::system_error& e) {
    failLater(job.download, std::string("no thread for the download: ") + e.what());
    // The job must go, since joining a thread that never started would throw.
    jobs_.pop_back();
  }
}

void CurlWebDownloads::pump() {
  handOverRefusals();
  // Jobs are finished after the lock is released, so a start called from within finish does not
  // deadlock.
  std::list<Job> ended;
  {
    std::lock_guard lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      const auto next = std::next(it);
      if (it->result) ended.splice(ended.end(), jobs_, it);
      it = next;
    }
  }
  for (Job& job : ended) {
    job.worker.join();  // it has stored its result and is returning
    if (job.result->state == DownloadState::Failed)
      log::warning("web: download of " + job.download->address() + " failed: " + job.result->error);
    finish(*job.download, std::move(*job.result));
  }
}

DownloadResult CurlWebDownloads::run(const std::string& address, DownloadKind kind) const {
  using Clock = std::chrono::steady_clock;
  // One deadline covers the whole chain of redirects: if the limit is 30 s and the first answer
  // takes 12, the next request gets 18.
  const auto deadline = Clock::now() + std::chrono::duration<double>(limits_.timeLimitSeconds);
  Transfer transfer;
  transfer.maxBytes = kind == DownloadKind::Text ? limits_.maxTextBytes : limits_.maxImageBytes;
  transfer.stopping = &stopping_;
  std::string current = address;
  for (int redirects = 0;; ++redirects) {
    const long remainingMs =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    // Zero must not reach curl, which reads a timeout of 0 as no limit.
    if (remainingMs <= 0) return failure("it took longer than the time limit");
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return failure("the download could not be started");
    CURL* e = easy.get();
    transfer.body.clear();
    curl_easy_setopt(e, CURLOPT_URL, current.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this curl may use signals for timeouts, which does not suit several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, remainingMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(e);
    // Tested before the curl code, because a stop would otherwise show up as a general abort
    // error.
    if (stopping_) return failure("stopped");
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
      return failure("the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes");
    if (code == CURLE_OPERATION_TIMEDOUT) return failure("it took longer than the time limit");
    if (code != CURLE_OK) return failure(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400) {
      char* target = nullptr;
      curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &target);
      if (!target) return failure("the server redirected without saying where");
      // With a limit of 5, the counter reaches 5 on the sixth request, so five redirects are
      // followed and the next fails.
      if (redirects == limits_.maxRedirects)
        return failure("more than " + std::to_string(limits_.maxRedirects) + " redirects");
      std::string why;
      if (!addressAllowed(target, AddressUse::Download, why))
        return failure("refused the redirect to \"" + std::string(target) + "\": " + why);
      // The text is copied because target belongs to the easy handle, which is freed as this round
      // ends.
      current = target;
      continue;
    }
    if (status < 200 || status >= 300) return failure("the server answered " + std::to_string(status));
    if (kind == DownloadKind::Image) return decodePng(transfer.body, limits_.maxImageSide);
    return {DownloadState::Done, std::move(transfer.body), {}, {}};
  }
}

}  // namespace engine
