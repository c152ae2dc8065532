// Web downloads from a server of the test's own on 127.0.0.1, address checks, and links.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/services/curl_web_downloads.h"
#include "engine/services/link_opener.h"
#include "engine/base/log.h"
#include "engine/services/scripted_web_downloads.h"
#include "engine/services/web_address.h"
#include "environment_guard.h"
#include "local_http_server.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::DownloadState;

// Runs the curl download service against a local HTTP server, then checks the address rules, the
// scripted download service and the link openers. A fetch returns a shared download at once; its
// transfer runs on a worker, and its state changes only when the test's own thread calls pump().
// Tests therefore go through waitFor before they read a result. The pictures served are made here
// with a known byte pattern, so decoded pixels can be compared with numbers.
std::string pngOf(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  // Each byte is its index times 7, cut to eight bits: byte 5 is 35, and byte 37 is 259 - 256 = 3.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
  std::string out;
  // The library takes a plain function pointer, so the lambda cannot capture and reaches the
  // output string through the context pointer. It appends because the writer may be called more
  // than once. The last argument is the length of a row in bytes.
  stbi_write_png_to_func([](void* context, void* data,
                            int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                         &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

// Pumps like the main loop until the download ends (or a generous wait runs out).
void waitFor(engine::WebDownloads& web, const engine::Download& d) {
  // A steady clock is not affected by changes to the system time. Running out of time is not
  // reported here; the caller's check of the state then fails.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!d.finished() && std::chrono::steady_clock::now() < until) {
    // Without this call the download would stay Running until the wait ran out, even with its
    // transfer complete.
    web.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

class Downloads : public testing::Test {
 protected:
  // Declared before the service, so it is destroyed after it and still exists while running
  // transfers are stopped.
  test::LocalHttpServer server;
  // The cases below rely on these limits: 1 MiB (1,048,576 bytes) for text, 8 MiB for an image,
  // 4096 pixels for a side, 3 seconds and 3 redirects.
  engine::CurlWebDownloads web{engine::DownloadLimits{1u << 20, 8u << 20, 4096, 3.0, 3}};
};

TEST_F(Downloads, TextArrivesOnTheMainThreadOnlyThroughPump) {
  server.answer("/crosspromotion/googlePlayLink.txt", {200, "https://play.example/store?id=game"});
  const auto d = web.fetchText(server.url("/crosspromotion/googlePlayLink.txt"));
  // Gives the local transfer time to complete, so that Running below means a result waiting for
  // pump() rather than a transfer under way.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(d->state(), DownloadState::Running);  // finished on the worker, not yet handed over
  waitFor(web, *d);
  EXPECT_EQ(d->state(), DownloadState::Done) << d->error();
  EXPECT_EQ(d->text(), "https://play.example/store?id=game");
}

TEST_F(Downloads, PngIsDecodedToRgba) {
  server.answer("/portrait/CrossPromo.png", {200, pngOf(3, 2)});
  const auto d = web.fetchImage(server.url("/portrait/CrossPromo.png"));
  waitFor(web, *d);
  ASSERT_EQ(d->state(), DownloadState::Done) << d->error();
  EXPECT_EQ(d->image().width, 3);
  EXPECT_EQ(d->image().height, 2);
  // 3 x 2 pixels of 4 bytes each.
  ASSERT_EQ(d->image().rgba.size(), 24u);
  // Byte 5 is the green of the second pixel, and 5 * 7 = 35.
  EXPECT_EQ(d->image().rgba[5], 35);
}

struct FailureCase {
  const char* name;
  test::CannedAnswer canned;
  engine::DownloadKind kind;
  // A fragment searched for in the error, so the words around it may change.
  const char* reason;
};

// GoogleTest finds this function through the type's namespace and prints the name; otherwise it
// would dump the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// Downloads already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class DownloadFailures : public Downloads, public testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailures, EndInAFailedStateWithAReason) {
  server.answer("/file", GetParam().canned);
  engine::LogCapture log;
  const auto d = GetParam().kind == engine::DownloadKind::Text ? web.fetchText(server.url("/file"))
                                                               : web.fetchImage(server.url("/file"));
  waitFor(web, *d);
  EXPECT_EQ(d->state(), DownloadState::Failed);
  EXPECT_NE(d->error().find(GetParam().reason), std::string::npos) << d->error();
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "web: download"));
  // What arrived before the failure must not show up as text.
  EXPECT_TRUE(d->text().empty());
}

// The size cases are one past their limit: (1 << 20) + 1 bytes, (8 << 20) + 1 bytes and a width of
// 4097. BrokenPng keeps 40 bytes, enough for the PNG signature and header (8 + 25 = 33), so the
// damage lies in what follows. The names become part of the test names and may hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadFailures,
    testing::Values(
        FailureCase{"TooLargeText", {200, std::string((1u << 20) + 1, 'x')}, engine::DownloadKind::Text, "larger"},
        FailureCase{"TooLargeWithoutLength",
                    {200, std::string((1u << 20) + 1, 'x'), "", false},
                    engine::DownloadKind::Text,
                    "larger"},
        FailureCase{"TooLargeImage", {200, std::string((8u << 20) + 1, 'x')}, engine::DownloadKind::Image, "larger"},
        FailureCase{"NotFound", {404, "gone"}, engine::DownloadKind::Text, "404"},
        FailureCase{"BrokenPng", {200, pngOf(4, 4).substr(0, 40)}, engine::DownloadKind::Image, "damaged"},
        FailureCase{"NotAPng", {200, "GIF89a....."}, engine::DownloadKind::Image, "not a PNG"},
        FailureCase{"PictureTooWide", {200, pngOf(4097, 1)}, engine::DownloadKind::Image, "4097 x 1"},
        FailureCase{"TooSlow", {200, "late", "", true, 5000}, engine::DownloadKind::Text, "time limit"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(Downloads, ExactlyTheLimitIsAllowed) {
  // One byte less than the TooLargeText case, so together they fix the limit as inclusive.
  server.answer("/full", {200, std::string(1u << 20, 'y')});
  const auto d = web.fetchText(server.url("/full"));
  waitFor(web, *d);
  EXPECT_EQ(d->state(), DownloadState::Done) << d->error();
  EXPECT_EQ(d->text().size(), 1u << 20);
}

TEST_F(Downloads, UpToThreeRedirectsAreFollowedNotFour) {
  server.answer("/end", {200, "arrived"});
  // Each hop points to the one before it and /hop1 to /end, so /hop3 takes three redirects and
  // /hop4 takes four.
  for (int i = 1; i <= 4; ++i)
    server.answer("/hop" + std::to_string(i),
                  {302, "", "Location: " + (i == 1 ? std::string("/end") : "/hop" + std::to_string(i - 1)) + "\r\n"});
  const auto three = web.fetchText(server.url("/hop3"));
  const auto four = web.fetchText(server.url("/hop4"));
  waitFor(web, *three);
  waitFor(web, *four);
  EXPECT_EQ(three->state(), DownloadState::Done) << three->error();
  EXPECT_EQ(three->text(), "arrived");
  EXPECT_EQ(four->state(), DownloadState::Failed);
  EXPECT_NE(four->error().find("redirects"), std::string::npos);
}

TEST_F(Downloads, ARedirectToPlainHttpElsewhereIsRefusedUnfetched) {
  // The first address is allowed because it is on this machine; the target of the redirect has to
  // pass the check on its own.
  server.answer("/away", {301, "", "Location: http://example.com/crosspromotion/x.png\r\n"});
  const auto d = web.fetchImage(server.url("/away"));
  waitFor(web, *d);
  EXPECT_EQ(d->state(), DownloadState::Failed);
  EXPECT_NE(d->error().find("refused the redirect"), std::string::npos) << d->error();
}

TEST_F(Downloads, ARefusedAddressFailsInTheNextPumpWithoutARequest) {
  engine::LogCapture log;
  const auto d = web.fetchText("http://example.com/crosspromotion/googlePlayLink.txt");
  // The refusal is logged at once, but the state waits for pump() as with any other download, so
  // callers handle one order of events.
  EXPECT_EQ(d->state(), DownloadState::Running);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "refused"));
  web.pump();
  EXPECT_EQ(d->state(), DownloadState::Failed);
  EXPECT_NE(d->error().find("plain http"), std::string::npos);
  EXPECT_EQ(server.requests(), 0);
}

TEST_F(Downloads, DestroyingTheServiceStopsRunningDownloads) {
  // The answer is held back for longer than the 4000 ms allowed below, so a destructor that waited
  // for it would fail the test.
  server.answer("/slow", {200, "late", "", true, 6000});
  const auto started = std::chrono::steady_clock::now();
  // Declared outside the block so that the download outlives the service and can still be read.
  std::shared_ptr<const engine::Download> d;
  {
    engine::CurlWebDownloads shortLived;
    d = shortLived.fetchText(server.url("/slow"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The transfer notices the stop at its next progress call, about a second at worst.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(4000));
  EXPECT_EQ(d->state(), DownloadState::Running);  // never handed over, never touched again
}

struct AddressCase {
  const char* address;
  bool download;
  bool link;
};

class AddressChecks : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressChecks, OnlyWebAddressesAndPlainHttpOnlyToThisMachineForDownloads) {
  std::string why;
  // The reason goes into this string, but only the verdict is compared here.
  EXPECT_EQ(engine::addressAllowed(GetParam().address, engine::AddressUse::Download, why), GetParam().download)
      << GetParam().address;
  EXPECT_EQ(engine::addressAllowed(GetParam().address, engine::AddressUse::Link, why), GetParam().link)
      << GetParam().address;
}

// The host must match as a whole: "127.0.0.1.evil.example" merely starts like the local address,
// so plain http to it is refused for downloads and allowed only as a link. The scheme may be in
// capitals. An empty host, a space, a line break or anything before the scheme rules out both
// uses.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressChecks,
    testing::Values(AddressCase{"https://promo.example/crosspromotion/portrait/CrossPromo.png", true, true},
                    AddressCase{"HTTPS://PROMO.EXAMPLE/x", true, true},
                    AddressCase{"http://promo.example/x", false, true},
                    AddressCase{"http://127.0.0.1:8080/x", true, true}, AddressCase{"http://localhost/x", true, true},
                    AddressCase{"http://[::1]/x", true, true},
                    AddressCase{"http://127.0.0.1.evil.example/", false, true},
                    AddressCase{"ftp://files.example/x", false, false}, AddressCase{"file:///etc/passwd", false, false},
                    AddressCase{"javascript:alert(1)", false, false}, AddressCase{"", false, false},
                    AddressCase{"https://", false, false}, AddressCase{"https://a.example/x y", false, false},
                    AddressCase{"https://a.example/\nx", false, false}, AddressCase{"-https://a.example", false, false},
                    AddressCase{"market://details?id=x", false, false}));

TEST(ScriptedDownloads, AnswersAtTheNextPump) {
  engine::ScriptedWebDownloads web;
  web.answerText("https://promo.example/link.txt", "https://store.example/game");
  web.answerImage("https://promo.example/p.png", pngOf(2, 2));
  const auto text = web.fetchText("https://promo.example/link.txt");
  const auto image = web.fetchImage("https://promo.example/p.png");
  // No answer was scripted for this address, so it fails at the pump instead of staying Running,
  // and still counts among the requests.
  const auto unknown = web.fetchText("https://promo.example/other.txt");
  EXPECT_FALSE(text->finished());
  web.pump();
  EXPECT_EQ(text->text(), "https://store.example/game");
  EXPECT_EQ(image->image().width, 2);
  EXPECT_EQ(unknown->state(), DownloadState::Failed);
  EXPECT_EQ(web.requested().size(), 3u);
}

TEST(Links, OnlyHttpAndHttpsAreOpenedAndTheRestIsLogged) {
  engine::RecordingLinkOpener links;
  engine::LogCapture log;
  EXPECT_TRUE(links.open("https://privacy.example/policy"));
  EXPECT_FALSE(links.open("file:///home/user/.ssh/id_rsa"));
  EXPECT_FALSE(links.open("javascript:alert(1)"));
  EXPECT_FALSE(links.open("https://x.example/a; rm -rf ~"));
  EXPECT_FALSE(links.open(""));
  // Refused addresses must leave no entry here.
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://privacy.example/policy"});
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "refused to open \"file:"));
}

TEST(Links, TheDesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  test::TempFolder folder;
  // The file must have this name, because the opener is expected to find its program through PATH.
  const auto script = folder / "xdg-open";
  const auto record = folder / "opened.txt";
  {
    std::ofstream out(script);
    // The script writes its argument count and first argument to a temporary name, then renames
    // it. The record thus appears complete, and the loop below, which only tests that it exists,
    // cannot read half a line.
    out << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '" << record.string()
        << ".tmp' '" << record.string() << "'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  test::EnvironmentGuard env;
  const char* path = std::getenv("PATH");
  // The old value is copied into the new string before set() runs, so the pointer from getenv is
  // not used after the change. The old folders stay in the list because the script needs mv.
  env.set("PATH", folder.path().string() + ":" + (path ? path : "/usr/bin:/bin"));  // this xdg-open first
  engine::DesktopLinkOpener opener;
  // A shell would act on the $(...), the "&" and the quotes, so the text comes back unchanged only
  // if none parses it. The space is written as %20 because a real one would be refused.
  const std::string address = "https://store.example/app?id=1&x=$(touch%20pwned)'\"";
  EXPECT_TRUE(opener.open(address));
  // The record is written by another process, so it may not exist yet when open() returns.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  std::string line;
  std::getline(in, line);
  // The leading 1 is the script's argument count, which shows that the address was not split.
  EXPECT_EQ(line, "1|" + address);
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

}  // namespace
