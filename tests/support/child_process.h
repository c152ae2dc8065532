#pragma once
// Runs a piece of a test in a forked child, for what must not touch the test process: a
// file-size limit, an ordinary user's permissions. The child's answer comes back as text.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test {

// Everything up to the end of a pipe or file, then closes it.
inline std::string readAllAndClose(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

// What `body` returned in the child, or a line saying how the child ended otherwise.
inline std::string inChildProcess(const std::function<std::string()>& body) {
  int answer[2];
  if (pipe(answer) != 0) return "<no pipe>";
  const pid_t child = fork();
  if (child < 0) return "<no fork>";
  if (child == 0) {
    close(answer[0]);
    const std::string text = body();
    size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = write(answer[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(answer[1]);
  std::string text = readAllAndClose(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "<child ended by signal " + std::to_string(WTERMSIG(status)) + ">";
  return text;
}

// In a child: drops root to the unprivileged "nobody", so that file permissions bind it as
// they bind a player. Anyone else is bound already.
inline bool becomeAnOrdinaryUser() {
  if (geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace test
