// The kill test: the scripted career (a first run, then matchdays with a training after the
// first, the game quit and started again after each) runs in a child process on a data folder
// of its own and is killed with SIGKILL at a seeded random moment; then the folder is opened
// again. Each time it must hold a whole career: as the last frame before the kill left it, or
// as the frame being run when it died left it (all a frame saves belongs together), never a
// mix or a damaged store, and the game must reopen it. A new career not yet begun may be cut
// anywhere: it is set up again. The moments, in turn: anywhere in the run; as one of the
// store's statements starts (inside the saves); close before a save lands. With `--season 1`
// the career is first played, unkilled, up to its season's last matchday, and each run starts
// from a copy of that folder: the kills fall in the season's last matchday, its end (the
// table, the promotions, an offer signed) and the next season's first matchdays, M matchdays
// in all.
//   career_kill_test [--count N] [--seed S] [--matchdays M] [--season 0|1]
// It prints the kills that went wrong and a summary, and exits non-zero on any.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/game_database.h"
#include "engine/base/log.h"
#include "tests/support/child_process.h"
#include "tests/support/scripted_career.h"
#include "tests/support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
// A kill aimed at a save falls up to this long before the state it makes is seen.
constexpr double kNearASaveMs = 4;

constexpr int kSeasonMatchdays = 30;

struct Options {
  int count = 100;
  uint64_t seed = 19;
  int matchdays = 3;
  bool season = false;
};

// What one child run plays: the first run when the folder holds no career yet (then a
// training after the first matchday), then matchdays, the game quit and started again after
// each and when out of energy, coming back three hours later. The wall clock starts at
// `clockTicks` when set, where the run that left the folder stopped it.
struct Part {
  bool firstRun = true;
  int matchdays = 3;
  int64_t clockTicks = 0;
};

// A fingerprint of everything the store holds: every key and value, in key order.
uint64_t digestOf(engine::SqliteDatabase& database) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  auto add = [&hash](const std::string& text) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xff) * 1099511628211ull;
  };
  engine::SqliteStatement rows(database, "SELECT key, quote(value) FROM entries ORDER BY key");
  while (rows.step()) {
    add(rows.text(0));
    add(rows.text(1));
  }
  return hash;
}
const uint64_t kEmptyStore = 14695981039346656037ull;

// One state of the store: when the run reached it (milliseconds since its start) and what it
// holds.
struct Saved {
  double ms = 0;
  uint64_t digest = 0;
};

// What the child run watches: every statement its store starts (to die at a chosen one), every
// transaction it commits and every frame's end; each new state goes to the parent as a line
// "commit MS DIGEST" or "frame MS DIGEST".
struct Watch {
  Clock::time_point started = Clock::now();
  int out = -1;
  int64_t statements = 0, killAtStatement = 0;
  uint64_t committedDigest = kEmptyStore, frameDigest = kEmptyStore;
  engine::SqliteDatabase* database = nullptr;

  void say(const std::string& line) const {
    const std::string text = line + "\n";
    if (write(out, text.data(), text.size()) < 0) _exit(3);
  }
  void report(const char* kind, uint64_t digest) const {
    say(std::string(kind) + " " +
        std::to_string(std::chrono::duration<double, std::milli>(Clock::now() - started).count()) + " " +
        std::to_string(digest));
  }
  // The store's state as it opens is a committed one too (a folder a run starts from).
  void watch(engine::SqliteDatabase& opened) {
    database = &opened;
    const uint64_t digest = digestOf(opened);
    if (digest != committedDigest) report("commit", digest);
    committedDigest = digest;
    sqlite3_trace_v2(opened.handle(), SQLITE_TRACE_STMT, &Watch::statementStarts, this);
    sqlite3_wal_hook(opened.handle(), &Watch::transactionCommitted, this);
  }
  void frameEnded() {
    if (committedDigest == frameDigest) return;
    frameDigest = committedDigest;
    report("frame", frameDigest);
  }
  static int statementStarts(unsigned, void* self, void*, void*) {
    Watch& w = *static_cast<Watch*>(self);
    if (++w.statements == w.killAtStatement) kill(getpid(), SIGKILL);
    return 0;
  }
  // Called once a commit is done and its lock released, where the database may be read. It
  // takes the place of SQLite's own checkpoint hook, so it checkpoints as that one does.
  static int transactionCommitted(void* self, sqlite3* db, const char* name, int walPages) {
    Watch& w = *static_cast<Watch*>(self);
    const uint64_t digest = digestOf(*w.database);
    if (digest != w.committedDigest) w.report("commit", digest);
    w.committedDigest = digest;
    if (walPages >= 1000) sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }
};

// The career's part, played in this (child) process, reporting to `out`; the last lines are
// "clock" and the wall clock's ticks, then "end" and the number of statements the store ran.
// With `killAtStatement` the run kills itself as that statement starts.
[[noreturn]] void playTheCareer(const std::filesystem::path& folder, uint64_t seed, const Part& part, int out,
                                int64_t killAtStatement) {
  engine::LogCapture quiet;
  Watch watch;
  watch.out = out;
  watch.killAtStatement = killAtStatement;
  test::CareerSession session(folder, seed);
  test::ScriptedCareer career(session);
  if (part.clockTicks) session.timePasses(engine::TimeSpan::fromTicks(part.clockTicks - session.now().ticks()));
  session.onOpened = [&watch](engine::SqliteDatabase& database) { watch.watch(database); };
  session.afterEachFrame = [&watch] { watch.frameEnded(); };
  auto failed = [&](const std::string& why) {
    watch.say("failed " + why);
    _exit(1);
  };
  // Quits as the game does (its pause saves, as the last step of the run's last frame) and
  // starts again on the folder, `away` later.
  auto quit = [&] {
    engine::endRun(session.world);
    watch.frameEnded();
    session.quit();
  };
  auto restart = [&](engine::TimeSpan away = {}) {
    quit();
    session.timePasses(away);
    if (!session.start()) failed("the folder did not open again: " + session.openError);
    if (!career.openMainMenu()) failed(career.failure);
  };
  if (!session.start()) failed("the folder did not open: " + session.openError);
  if (!career.openMainMenu()) failed(career.failure);
  if (part.firstRun) {
    if (!career.startCareer("Kill Test", "5", 4)) failed(career.failure);
    restart();
  }
  for (int matchday = 1; matchday <= part.matchdays; ++matchday) {
    if (session.manager().GamePersistentData().Stamina() < 2) restart(engine::TimeSpan::fromHours(3));
    const bool seasonsLast = session.manager().GamePersistentData().Jornada() == kSeasonMatchdays;
    if (!career.playMatchday()) failed("matchday " + std::to_string(matchday) + ": " + career.failure);
    if (seasonsLast && session.manager().GamePersistentData().Jornada() != 1) failed("the season did not end");
    restart();
    if (part.firstRun && matchday == 1 && part.matchdays > 1) {
      if (!career.train(test::ScriptedCareer::kPower)) failed("the training: " + career.failure);
      restart();
    }
  }
  quit();
  watch.say("clock " + std::to_string(session.now().ticks()));
  watch.say("end " + std::to_string(watch.statements));
  _exit(0);
}

struct Run {
  std::vector<Saved> commits, frames;
  std::string ending;  // "end N", "failed ...", or empty when killed
  bool killed = false;
  int64_t clockTicks = 0;  // where the run left the wall clock
};

// Reads whole lines from the child into the run; false at the end of the pipe.
bool readLines(int fd, std::string& pending, Run& run) {
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n <= 0) return false;
  pending.append(buffer, static_cast<size_t>(n));
  for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
    const std::string line = pending.substr(0, end);
    std::istringstream fields(line);
    std::string kind;
    Saved s;
    if (line.rfind("clock ", 0) == 0)
      run.clockTicks = std::strtoll(line.c_str() + 6, nullptr, 10);
    else if (fields >> kind >> s.ms >> s.digest && (kind == "commit" || kind == "frame"))
      (kind == "commit" ? run.commits : run.frames).push_back(s);
    else
      run.ending = line;
  }
  return true;
}

// When to kill a run: as its store starts its statement number `atStatement`, or else
// `afterMs` after it reported its commit number `afterCommit` (from its start when -1).
struct KillPlan {
  int64_t atStatement = 0;
  int afterCommit = -1;
  double afterMs = 0;
};

// Plays the career's part in a child on `folder`, killed with SIGKILL as planned (never when
// empty).
Run runChild(const std::filesystem::path& folder, uint64_t seed, const Part& part, std::optional<KillPlan> plan) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {{}, {}, "failed no pipe", false};
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    playTheCareer(folder, seed, part, pipeEnds[1], plan ? plan->atStatement : 0);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return {{}, {}, "failed no fork", false};
  }
  Run run;
  std::optional<Clock::time_point> killAt;
  std::string pending;
  for (bool open = true; open;) {
    if (plan && !plan->atStatement && !killAt && static_cast<int>(run.commits.size()) > plan->afterCommit)
      killAt = Clock::now() + std::chrono::microseconds(static_cast<int64_t>(plan->afterMs * 1000));
    int waitMs = -1;
    if (killAt && !run.killed) {
      waitMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - Clock::now()).count());
      if (waitMs <= 0) {
        kill(child, SIGKILL);
        run.killed = true;
        waitMs = -1;
      }
    }
    pollfd watch{pipeEnds[0], POLLIN, 0};
    if (poll(&watch, 1, waitMs) > 0) open = readLines(pipeEnds[0], pending, run);
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!run.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) && run.ending.empty())
    run.ending = "failed: the run ended with status " + std::to_string(status);
  return run;
}

// What the folder a killed run left holds, and how the game reopens it.
struct Reopened {
  uint64_t digest = 0;
  bool started = false;  // the reopened career had begun
  std::vector<std::string> problems;
};

// Opened in a child of its own, so that whatever the game does on it cannot touch this one.
// The child answers with the digest, whether the career had begun, and a line a problem.
Reopened reopen(const std::filesystem::path& folder, const Options& options) {
  std::istringstream answer(test::inChildProcess([&]() -> std::string {
    engine::LogCapture quiet;
    std::string text;
    {
      engine::SqliteDatabase::Opened opened = engine::openGameDatabase(folder);
      if (!opened.database) return "0 0\nthe store does not open: " + opened.error + "\n";
      text = std::to_string(digestOf(*opened.database));
    }
    std::string problems;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos)
        problems += "the store was damaged and moved aside\n";
    test::CareerSession session(folder, options.seed);
    test::ScriptedCareer career(session);
    if (!session.start()) return text + " 0\nthe game cannot open the folder: " + session.openError + "\n";
    if (!career.openMainMenu()) return text + " 0\nthe game did not reopen: " + career.failure + "\n";
    const bool started = session.manager().GamePersistentData().Iniciado();
    for (const std::string& key : session.services().store().keys())
      if (key.find(".Unreadable") != std::string::npos) problems += "a stored record could not be read: " + key + "\n";
    for (const engine::LogLine& line : quiet.lines())
      if (line.level == engine::LogLevel::Error) problems += "the reopened game logged: " + line.text + "\n";
    if (started && !session.shown("PanelPrincipal/PanelAbajo/BotonPlay")) problems += "the reopened hub has no Play\n";
    if (!started && !session.shown("PanelInicioJuego")) problems += "the career not begun is not set up again\n";
    return text + (started ? " 1\n" : " 0\n") + problems;
  }));
  Reopened reopened;
  if (!(answer >> reopened.digest >> reopened.started)) reopened.problems.push_back("the reopening child said nothing");
  answer.ignore();
  for (std::string line; std::getline(answer, line);) reopened.problems.push_back(line);
  return reopened;
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  if (argc % 2 == 0) return std::nullopt;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    char* end = nullptr;
    const long long value = std::strtoll(argv[i + 1], &end, 10);
    if (*end != '\0' || value < 0) return std::nullopt;
    if (name == "--count")
      options.count = static_cast<int>(value);
    else if (name == "--seed")
      options.seed = static_cast<uint64_t>(value);
    else if (name == "--matchdays")
      options.matchdays = static_cast<int>(value);
    else if (name == "--season" && value <= 1)
      options.season = value == 1;
    else
      return std::nullopt;
  }
  return options;
}

bool holds(const std::vector<Saved>& states, uint64_t digest) {
  for (const Saved& s : states)
    if (s.digest == digest) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: career_kill_test [--count N] [--seed S] [--matchdays M] [--season 0|1]\n";
    return 2;
  }
  const Options options = *parsed;

  // With a season, the folder every run starts from: the career up to the season's last matchday.
  test::TempFolder start;
  Part part{true, options.matchdays, 0};
  if (options.season) {
    const Run prelude = runChild(start.path(), options.seed, Part{true, kSeasonMatchdays - 1, 0}, std::nullopt);
    if (prelude.ending.rfind("end", 0) != 0 || !prelude.clockTicks) {
      std::cerr << "the season does not play to its last matchday: " << prelude.ending << "\n";
      return 1;
    }
    part = Part{false, options.matchdays, prelude.clockTicks};
    std::cout << "the season up to its last matchday: " << static_cast<int>(prelude.frames.back().ms) << " ms\n";
  }
  auto runFolder = [&](test::TempFolder& folder) {
    if (options.season)
      std::filesystem::copy(
          start.path(), folder.path(),
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  };

  // The run as it goes when nothing stops it: every state its store passes through.
  Run reference;
  {
    test::TempFolder folder;
    runFolder(folder);
    reference = runChild(folder.path(), options.seed, part, std::nullopt);
  }
  int64_t statements = 0;
  if (std::sscanf(reference.ending.c_str(), "end %" SCNd64, &statements) != 1 || reference.commits.size() < 2) {
    std::cerr << "the career does not play to its end: " << reference.ending << "\n";
    return 1;
  }
  const std::vector<Saved>& frames = reference.frames;
  const std::vector<Saved>& commits = reference.commits;
  const double runMs = frames.back().ms;
  std::cout << "the career run: " << static_cast<int>(runMs) << " ms, " << frames.size() << " frames that saved, "
            << commits.size() << " transactions, " << statements << " statements\n";

  std::mt19937_64 random(options.seed);
  int kills = 0, whole = 0, asTheFrameInFlight = 0, setUpsCut = 0, endedFirst = 0;
  // A run that ends before its moment (the machine ran it faster) is not a kill; another is drawn.
  for (int kill = 0; kills < options.count && kill < 2 * options.count; ++kill) {
    KillPlan plan;
    if (kill % 3 == 0)
      plan.afterMs = std::uniform_real_distribution<double>(0, runMs)(random);
    else if (kill % 3 == 1)
      plan.atStatement = std::uniform_int_distribution<int64_t>(1, statements)(random);
    else {
      // Timed from the commit before, which keeps the aim close however the run's pace drifts.
      const size_t next = std::uniform_int_distribution<size_t>(1, commits.size() - 1)(random);
      plan.afterCommit = static_cast<int>(next) - 1;
      plan.afterMs = std::max(0.0, commits[next].ms - commits[next - 1].ms -
                                       std::uniform_real_distribution<double>(0, kNearASaveMs)(random));
    }
    test::TempFolder folder;
    runFolder(folder);
    const Run run = runChild(folder.path(), options.seed, part, plan);
    std::vector<std::string> problems;
    if (run.ending.rfind("failed", 0) == 0) problems.push_back("the run itself failed: " + run.ending);
    if (!run.killed && problems.empty()) {
      ++endedFirst;
      continue;
    }
    ++kills;
    // The killed run went as the reference went, frame by frame: the run repeats itself.
    const size_t seen = run.frames.size();
    for (size_t i = 0; i < seen; ++i)
      if (i >= frames.size() || run.frames[i].digest != frames[i].digest) {
        problems.push_back("the run went otherwise than the reference at its saving frame " + std::to_string(i));
        break;
      }
    Reopened found = reopen(folder.path(), options);
    problems.insert(problems.end(), found.problems.begin(), found.problems.end());
    const uint64_t before = seen ? frames[seen - 1].digest : kEmptyStore;
    const bool inFlight = seen < frames.size() && found.digest == frames[seen].digest;
    if (found.digest != before && !inFlight) {
      if (!holds(commits, found.digest))
        problems.push_back("the store holds no state the run passed through: a damaged career");
      else if (found.started)
        problems.push_back("the store holds part of a frame's saves: a mixed career");
      else
        ++setUpsCut;
    }
    asTheFrameInFlight += inFlight;
    if (problems.empty()) {
      ++whole;
      continue;
    }
    std::cout << "kill " << kill + 1 << " (at statement " << plan.atStatement << ", or " << plan.afterMs
              << " ms after transaction " << plan.afterCommit << "), after saving frame " << seen << ":\n";
    for (const std::string& p : problems) std::cout << "  " << p << "\n";
  }
  std::cout << kills << " kills (seed " << options.seed << "): " << whole << " whole careers (" << asTheFrameInFlight
            << " as the frame being run left them, " << setUpsCut
            << " new careers cut in their set-up and set up again); " << endedFirst
            << " runs ended before their moment\n";
  return kills == options.count && whole == kills ? 0 : 1;
}
