/*
 * Runs a real monitor thread against an in-memory receiver and checks what shows up in the
 * snapshots. Each test keeps a shared state, gives the monitor a link holding that same state, and
 * may change it while the thread polls. As the thread acts at its own moments, the tests wait with
 * time_until, which looks at the snapshot again and again until a condition holds. The monitor
 * runs with its default timing on the real clock, so the limits are set around 250 ms, 1 s and 1.5
 * s.
 */
#include "wv/receiver_monitor.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace wv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Link = ReceiverSnapshot::Link;

// A receiver the test controls: it answers or not, may hang in a read, and counts calls.
struct FakeState {
  // Both open and read look at this, so clearing it fails the next read and then each reopening
  // until it is set again.
  std::atomic<bool> answers{true};
  std::atomic<int> read_delay_ms{0};
  std::atomic<int> opens{0};
  std::atomic<int> reads{0};
  // Guards the reading, which the monitor's thread reads and tunes while a test may look at it
  // from its own thread.
  std::mutex mutex;
  ReceiverReading reading;
};

class FakeLink : public ReceiverLink {
 public:
  explicit FakeLink(std::shared_ptr<FakeState> state) : state_(std::move(state)) {}
  bool open(std::string& error) override {
    ++state_->opens;
    if (state_->answers) return true;
    error = "Connection refused";
    return false;
  }
  bool read(ReceiverReading& reading, std::string& error) override {
    ++state_->reads;
    // The delay comes before the lock, so a hanging read does not keep the mutex from the test.
    std::this_thread::sleep_for(state_->read_delay_ms.load() * 1ms);
    if (!state_->answers) {
      error = "Communication timed out";
      return false;
    }
    std::lock_guard lock(state_->mutex);
    reading = state_->reading;
    return true;
  }
  bool tune(const TuneRequest& request, std::string& error) override {
    // A refused tuning returns before the reading is touched: 145 MHz is over this limit and
    // changes nothing, 15.4 MHz is taken.
    if (request.frequency_hz > 30'000'000) {
      error = "Invalid parameter";
      return false;
    }
    std::lock_guard lock(state_->mutex);
    state_->reading.frequency_hz = request.frequency_hz;
    state_->reading.mode = request.mode;
    state_->reading.passband_hz = request.passband_hz;
    return true;
  }
  void close() override {}

 private:
  // Shared, because the monitor's detached thread can still be inside read after the test has
  // returned.
  std::shared_ptr<FakeState> state_;
};

std::shared_ptr<FakeState> fake_at(std::int64_t frequency_hz) {
  auto state = std::make_shared<FakeState>();
  state->reading.frequency_hz = frequency_hz;
  state->reading.mode = "AM";
  state->reading.passband_hz = 6'000;
  return state;
}

// Waits up to `limit` for the snapshot to meet `wanted`; gives how long it took, or nullopt.
template <typename Wanted>
std::optional<Clock::duration> time_until(const ReceiverMonitor& monitor, Wanted wanted,
                                          Clock::duration limit = 3s) {
  auto start = Clock::now();
  while (Clock::now() - start < limit) {
    if (wanted(monitor.snapshot())) return Clock::now() - start;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

// The link must be checked as well, since a failed read leaves the last reading in the snapshot.
bool answering_at(const ReceiverSnapshot& snapshot, std::int64_t frequency_hz) {
  return snapshot.link == Link::answering && snapshot.reading.frequency_hz == frequency_hz;
}

TEST(ReceiverMonitor, ShowsWhatTheReceiverSaysAndTunesIt) {
  auto state = fake_at(9'650'000);
  ReceiverMonitor monitor(std::make_unique<FakeLink>(state));
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 9'650'000); }));
  EXPECT_EQ(monitor.snapshot().reading.mode, "AM");

  monitor.tune({15'400'000, "USB", 2'400});
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 15'400'000); }, 1s));
  EXPECT_EQ(monitor.snapshot().reading.mode, "USB");
  EXPECT_EQ(monitor.snapshot().tune_error, "");

  monitor.tune({145'000'000, "FM", 0});
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return !s.tune_error.empty(); }, 1s));
  EXPECT_EQ(monitor.snapshot().tune_error, "Invalid parameter");
  EXPECT_EQ(monitor.snapshot().reading.frequency_hz, 15'400'000);
}

TEST(ReceiverMonitor, ATuningAskedForJustBeforeTheEndIsDoneAndReadBack) {
  for (int round = 0; round < 20; ++round) {
    auto state = fake_at(9'650'000);
    ReceiverMonitor monitor(std::make_unique<FakeLink>(state));
    ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 9'650'000); }));
    // The stop may reach the thread before or after it has taken this request, and both orders
    // must end with the tuned frequency read back. Repeated rounds give either order a chance;
    // each uses its own frequency.
    monitor.tune({6'005'000 + round, "AM", 6'000});
    monitor.stop();
    EXPECT_EQ(monitor.snapshot().reading.frequency_hz, 6'005'000 + round) << round;
    std::lock_guard lock(state->mutex);
    EXPECT_EQ(state->reading.frequency_hz, 6'005'000 + round) << round;
  }
}

TEST(ReceiverMonitor, SaysWhenTheReceiverStopsAnsweringAndTakesItUpAgain) {
  auto state = fake_at(6'005'000);
  ReceiverMonitor monitor(std::make_unique<FakeLink>(state));
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 6'005'000); }));

  state->answers = false;
  auto said = time_until(monitor, [](const auto& s) { return s.link == Link::not_answering; });
  ASSERT_TRUE(said);
  EXPECT_LT(*said, 2s);
  // This is the reason from the failed read. About a second later the first reopening fails too
  // and replaces it with "Connection refused", so the check has to follow at once.
  EXPECT_EQ(monitor.snapshot().reason, "Communication timed out");
  int opens_while_silent = state->opens;

  state->answers = true;
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 6'005'000); }));
  EXPECT_GT(state->opens, opens_while_silent);
}

TEST(ReceiverMonitor, AReceiverThatHangsHoldsUpNeitherTheSnapshotNorTheEnd) {
  auto state = fake_at(9'650'000);
  auto monitor = std::make_unique<ReceiverMonitor>(std::make_unique<FakeLink>(state));
  ASSERT_TRUE(time_until(*monitor, [](const auto& s) { return answering_at(s, 9'650'000); }));

  state->read_delay_ms = 4'000;
  auto said = time_until(*monitor, [](const auto& s) { return s.link == Link::not_answering; });
  ASSERT_TRUE(said);
  EXPECT_LT(*said, 2s);
  // The blocked read reports nothing; snapshot itself finds the last answer older than 1.5 s and
  // writes this reason. Only the first 13 characters are compared because the seconds after them
  // vary.
  EXPECT_EQ(monitor->snapshot().reason.substr(0, 13), "no answer for");

  auto before_end = Clock::now();
  // The destructor gives up after 1 s although the read sleeps for 4 s, and 1.5 s leaves room for
  // a slow machine.
  monitor.reset();
  EXPECT_LT(Clock::now() - before_end, 1500ms);
}

TEST(ReceiverMonitor, AsksAtMostFourTimesASecond) {
  auto state = fake_at(9'650'000);
  ReceiverMonitor monitor(std::make_unique<FakeLink>(state));
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 9'650'000); }));
  int reads_before = state->reads;
  std::this_thread::sleep_for(2s);
  int reads = state->reads - reads_before;
  // Two seconds at one read per 250 ms make 8 reads; one more may fall on the edge, and a busy
  // machine may manage fewer.
  EXPECT_LE(reads, 9);
  EXPECT_GE(reads, 6);
}

TEST(ReceiverMonitor, ReportsAReceiverThatNeverOpens) {
  auto state = fake_at(9'650'000);
  state->answers = false;
  ReceiverMonitor monitor(std::make_unique<FakeLink>(state));
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return s.link == Link::not_answering; }, 1s));
  EXPECT_EQ(monitor.snapshot().reason, "Connection refused");
  // A tuning asked for meanwhile waits for the link instead of spinning the thread.
  monitor.tune({7'215'000, "AM", 6'000});
  std::this_thread::sleep_for(1500ms);
  // Openings are tried at about 0 s and 1 s, so two are expected by now and a third is allowed.
  EXPECT_LE(state->opens, 3);
  state->answers = true;
  // The request stayed queued while the link was closed. Once it opens, the thread tunes before
  // its first read, so the first answer already has the new frequency.
  ASSERT_TRUE(time_until(monitor, [](const auto& s) { return answering_at(s, 7'215'000); }));
}

}  // namespace
}  // namespace wv
