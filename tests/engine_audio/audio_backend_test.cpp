// Choosing the backend, the headless journal, and the device backend's mixing thread.
#include "audio_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_start.h"
#include "engine/audio/device_audio_backend.h"
#include "engine/base/log.h"

namespace {

using engine::AudioCall;
using test::AudioTest;

TEST_F(AudioTest, TheWorldStartsHeadlessAndStaysSoWithoutADeviceRequest) {
  engine::startAudio(world.system<engine::AudioSystem>(), false);
  EXPECT_EQ(world.system<engine::AudioSystem>().backend().name(), "headless");
}

TEST_F(AudioTest, WithoutAnAudioDeviceTheGameRunsSilentAfterOneLogLine) {
  // SDL reads this variable when its audio starts, so it must be set before startAudio. An unknown
  // driver makes opening a device fail even on a machine that has one.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  engine::startAudio(world.system<engine::AudioSystem>(), true);
  unsetenv("SDL_AUDIODRIVER");
  // Exactly one line: the missing device must not be reported again by another layer.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "the game runs silent"));
  EXPECT_EQ(world.system<engine::AudioSystem>().backend().name(), "headless");
  auto& s = source();  // and sources still work, against the headless clock
  s.setClip(test::sineClip("tone", 1));
  s.play();
  frames(5);
  // Five frames of 960 output frames at 48 kHz are 5 x 0.02 = 0.1 seconds.
  EXPECT_NEAR(s.time(), 0.1, 1e-6);
}

TEST_F(AudioTest, TheBackendCannotChangeUnderPlayingSources) {
  // Creating the source is enough to block the change; it needs no clip and need not be playing.
  source();
  engine::LogCapture log;
  EXPECT_FALSE(world.system<engine::AudioSystem>().setBackend(std::make_unique<engine::HeadlessAudioBackend>()));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "refused"));
}

TEST_F(AudioTest, TheJournalRecordsEveryCallInOrder) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  s.setLoop(true);
  s.play();
  s.pause();
  s.play();
  s.setTime(0.5);
  s.stop();
  using K = AudioCall::Kind;
  std::vector<K> kinds;
  for (const auto& c : backend().calls()) kinds.push_back(c.kind);
  // Setting the clip and loop before play records nothing; the loop flag travels with Start.
  // Pausing and playing again each give a Configure, so the second play resumes the same voice
  // instead of starting another.
  EXPECT_EQ(kinds, (std::vector<K>{K::OpenChannel, K::Start, K::Configure, K::Configure, K::Seek, K::StopChannel}));
  const AudioCall& start = backend().calls()[1];
  EXPECT_EQ(start.clip, "tone");
  EXPECT_TRUE(start.loop);
  EXPECT_TRUE(backend().calls()[2].settings.paused);
  EXPECT_FALSE(backend().calls()[3].settings.paused);
}

TEST_F(AudioTest, ALongRunKeepsTheLatestCallsWithinTheJournalLimit) {
  auto& s = source();
  const size_t limit = engine::HeadlessAudioBackend::kJournalLimit;
  // Alternating between two volumes makes every call a real change, and each one is recorded.
  for (size_t i = 0; i < limit + 10; ++i) s.setVolume(i % 2 ? 0.5f : 0.25f);
  s.setVolume(0.75f);
  EXPECT_LE(backend().calls().size(), limit);
  // Ten calls past the limit, the final volume and the channel's opening make limit + 12. Dropped
  // calls are counted, so none goes missing unnoticed.
  EXPECT_EQ(backend().calls().size() + backend().droppedCalls(), limit + 12);  // and the channel's opening
  EXPECT_FLOAT_EQ(backend().calls().back().settings.volume, 0.75f);
}

// The device backend on SDL's dummy driver: a real mixing thread that discards the output.
class DeviceAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before open, which starts SDL's audio with the driver named here.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = engine::DeviceAudioBackend::open();
    // A skip in SetUp also keeps the test body from running, so the tests may use the backend
    // without a null check.
    if (!backend) GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  std::unique_ptr<engine::DeviceAudioBackend> backend;
};

TEST_F(DeviceAudio, PlaybackAdvancesWithRealTimeOnTheMixingThread) {
  engine::ChannelId channel = backend->openChannel({});
  // The clip lasts 10 seconds, far longer than the 300 ms loop, so the voice cannot end by itself
  // during the test.
  engine::VoiceId voice = backend->start(channel, {test::sineClip("tone", 10), 1, false, 0});
  // The main thread keeps changing the channel while the device thread mixes it.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  float volume = 0;
  while (std::chrono::steady_clock::now() < until) {
    backend->configure(channel, {.volume = volume});
    // The volume climbs in steps of 0.1 and falls back to 0 near 1, so each pass hands the mixer a
    // different value.
    volume = volume > 0.9f ? 0 : volume + 0.1f;
    backend->frameElapsed(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  auto position = backend->position(voice);
  ASSERT_TRUE(position);
  // About 0.3 seconds should have played. The bounds are wide because the device thread's start
  // and scheduling vary between machines.
  EXPECT_GT(*position, 0.05);
  EXPECT_LT(*position, 2.0);
  backend->closeChannel(channel);
  backend->frameElapsed(0.001);
  // The voice was less than 2 seconds into its clip, so a count of zero comes from closing the
  // channel and not from the clip running out.
  EXPECT_EQ(backend->mixer().voiceCount(), 0u);
}

}  // namespace
