/*
 * Gives download tests a real socket to fetch from. The constructor starts a thread that serves
 * connections one after another, while the test registers replies with answer() and passes url()
 * to the code it tries out. Each request is read up to its blank line, its path is looked up, and
 * a 404 is sent if nothing was registered. The answers are shared between the two threads under a
 * mutex; the stop flag and the request count are atomics.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 with canned answers per path, for download tests. It
// answers one request per connection and closes it.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace test {

struct CannedAnswer {
  CannedAnswer(int status_ = 200, std::string body_ = "", std::string headers_ = "", bool withLength_ = true,
               int delayMilliseconds_ = 0)
      : status(status_),
        body(std::move(body_)),
        headers(std::move(headers_)),
        withLength(withLength_),
        delayMilliseconds(delayMilliseconds_) {}
  int status;
  std::string body;
  std::string headers;    // extra header lines, each ending in "\r\n"
  bool withLength;        // false: the body runs until the connection closes
  int delayMilliseconds;  // before answering
};

class LocalHttpServer {
 public:
  LocalHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      ADD_FAILURE() << "the test server cannot listen on the loopback";
    socklen_t length = sizeof address;
    // The address was bound with port 0, which lets the system pick a free one; this reads back
    // which it was, so servers in parallel tests do not collide.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 16);
    // Started last, when the socket listens and all members are initialised, including those
    // declared after thread_ that serve() uses.
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalHttpServer() {
    // The order matters: the thread uses the listener until it has been joined. It notices the
    // flag within one 20 ms poll when idle.
    stopping_ = true;
    thread_.join();
    close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void answer(const std::string& path, CannedAnswer canned) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(canned);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  void serve() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      respond(connection);
      close(connection);
    }
  }

  void respond(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, got);
    }
    // Counted once the headers are complete and before any delay, unknown paths included.
    ++requests_;
    const size_t start = request.find(' ') + 1;
    // The text between the first two spaces: "GET /a.txt HTTP/1.1" gives "/a.txt". A query string
    // stays part of the key.
    const std::string path = request.substr(start, request.find(' ', start) - start);
    CannedAnswer canned;
    {
      std::lock_guard lock(mutex_);
      const auto found = answers_.find(path);
      // Copied so that the lock is free during the delay and the sending.
      canned = found != answers_.end() ? found->second : CannedAnswer{404, "not here"};
    }
    if (canned.delayMilliseconds > 0) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(canned.delayMilliseconds);
      // Sleeps in short slices so that a long delay does not hold up the destructor.
      while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string reply =
        "HTTP/1.1 " + std::to_string(canned.status) + " Canned\r\nConnection: close\r\n" + canned.headers;
    if (canned.withLength) reply += "Content-Length: " + std::to_string(canned.body.size()) + "\r\n";
    reply += "\r\n" + canned.body;
    for (size_t sent = 0; sent < reply.size();) {
      // May take only part of the reply, hence the loop. MSG_NOSIGNAL turns a client that hung up
      // into an error result instead of a SIGPIPE that would end the test program.
      const ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += n;
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, CannedAnswer> answers_;
};

}  // namespace test
