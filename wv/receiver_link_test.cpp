// WV with a receiver behind it: rigctld's dummy rig, started on a free port by the test,
// set and read back with rigctl; faults through a relay that answers late, wrongly, not at
// all, or hangs up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/broadcast_record.hpp"
#include "common/receiver_state_record.hpp"
#include "tests/support/rig_daemon.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/receiver_hamlib.hpp"
#include "wv/receiver_settings.hpp"
#include "wv/wv_menu.hpp"

namespace wv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Link = ReceiverSnapshot::Link;
using testing_support::DummyRigDaemon;
using testing_support::FaultyRelay;
using testing_support::run_rigctl;
using testing_support::screen_row;
using testing_support::TestMachine;

ReceiverMonitor* receiver = nullptr;
int run_wv_with_receiver(platform::Machine& machine) { return run_wv(machine, receiver); }

std::unique_ptr<ReceiverMonitor> monitor_of(const std::string& address, int timeout_ms = 300) {
  return std::make_unique<ReceiverMonitor>(std::make_unique<HamlibReceiver>(
      HamlibSettings{network_rig_model, address, std::nullopt, timeout_ms}));
}

// Waits up to `limit` for the snapshot to meet `wanted`; gives how long it took.
template <typename Wanted>
std::optional<Clock::duration> time_until(const ReceiverMonitor& monitor, Wanted wanted,
                                          Clock::duration limit = 4s) {
  auto start = Clock::now();
  while (Clock::now() - start < limit) {
    if (wanted(monitor.snapshot())) return Clock::now() - start;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

auto answering_at(std::int64_t frequency_hz) {
  return [=](const ReceiverSnapshot& s) {
    return s.link == Link::answering && s.reading.frequency_hz == frequency_hz;
  };
}

bool not_answering(const ReceiverSnapshot& s) { return s.link == Link::not_answering; }

// A TEMP.DAT of the sample's kind: every byte set, a status text of another receiver.
std::vector<std::uint8_t> earlier_temp_dat() {
  common::ReceiverStateRecord record;
  for (std::size_t i = 0; i < record.bytes.size(); ++i)
    record.bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
  record = common::decode_receiver_state(record.bytes);
  record.status_text = "001 2:3<A  15.25000      ";
  record.station_name = "RADIO EXTERIOR ,E";
  auto bytes = common::encode_receiver_state(record);
  return {bytes.begin(), bytes.end()};
}

std::string status_text_of(const TestMachine& test) {
  return common::decode_receiver_state(test.read_file("TEMP.DAT")).status_text;
}

// The bytes of the file other than the status text, which only it may change.
std::vector<std::uint8_t> without_status_text(std::vector<std::uint8_t> bytes) {
  auto at = bytes.begin() + common::receiver_state_offset::status_text;
  bytes.erase(at, at + 25);
  return bytes;
}

void write_broadcasts(TestMachine& test) {
  std::vector<std::uint8_t> bytes;
  const std::pair<const char*, const char*> broadcasts[] = {
      {"05.99000", "Radio Exterior ,E"}, {"09.65000", "China Ocean Ra ,CHN"}};
  for (auto [freq, title] : broadcasts) {
    common::BroadcastRecord record;
    record.freq_mhz = freq;
    record.title = title;
    record.start_time = "0000";
    record.end_time = "2400";
    record.days = "DAILY";
    // Characters 7 and 8 of the tuning command: AM with the 6.0 kHz filter.
    record.tune_command = "      :<                 ";
    auto raw = common::encode_broadcast(record);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
  }
  test.write_file("SWDB.DAT", bytes);
}

class WvWithRigctld : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(daemon.started()) << daemon.failure();
    ASSERT_EQ(run_rigctl(daemon.address(), {"F", "9650000", "M", "AM", "6000"}), "");
  }
  void TearDown() override { receiver = nullptr; }
  DummyRigDaemon daemon;
};

TEST_F(WvWithRigctld, TheMenuShowsTheReceiverAndQuitLeavesItsStateInTempDat) {
  auto monitor = monitor_of(daemon.address());
  ASSERT_TRUE(time_until(*monitor, answering_at(9'650'000)));
  receiver = monitor.get();
  TestMachine menu("");
  ASSERT_EQ(menu.run(run_wv_with_receiver), "out of keys");
  EXPECT_EQ(screen_row(menu.console, 25).substr(26, 34), "Receiver: 9.65000 MHz  AM  6.0 kHz");
  TestMachine test("Q");
  std::vector<std::uint8_t> before = earlier_temp_dat();
  test.write_file("TEMP.DAT", before);
  ASSERT_EQ(test.run(run_wv_with_receiver), "returned");
  // As WV ends the line leaves the screen, and the state goes into TEMP.DAT.
  EXPECT_EQ(screen_row(test.console, 25).substr(24), std::string(56, ' '));
  EXPECT_EQ(status_text_of(test), "    002<8   9.65000      ");
  EXPECT_EQ(without_status_text(test.read_file("TEMP.DAT")), without_status_text(before));
}

TEST_F(WvWithRigctld, EnterOnABroadcastTunesTheReceiverAndNamesTheStation) {
  ASSERT_EQ(run_rigctl(daemon.address(), {"F", "15400000", "M", "USB", "2400"}), "");
  auto monitor = monitor_of(daemon.address());
  ASSERT_TRUE(time_until(*monitor, answering_at(15'400'000)));
  receiver = monitor.get();
  TestMachine test("N{Down}{Enter}{Esc}Q");
  write_broadcasts(test);
  ASSERT_EQ(test.run(run_wv_with_receiver), "returned");
  // The tuning was asked for; the link does it before its next look at the receiver, and
  // WV, ending, waits for that look.
  EXPECT_EQ(run_rigctl(daemon.address(), {"f"}), "9650000\n");
  EXPECT_EQ(run_rigctl(daemon.address(), {"m"}), "AM\n6000\n");
  common::ReceiverStateRecord record = common::decode_receiver_state(test.read_file("TEMP.DAT"));
  EXPECT_EQ(record.station_name, "China Ocean Ra ,CHN      ");
  EXPECT_EQ(record.status_text, "    002<8   9.65000      ");
}

TEST(WvWithoutReceiver, EnterNamesTheStationAndLeavesTheStatusAsItWas) {
  TestMachine test("N{End}{Enter}{Esc}Q");
  write_broadcasts(test);
  std::vector<std::uint8_t> before = earlier_temp_dat();
  test.write_file("TEMP.DAT", before);
  ASSERT_EQ(test.run(run_wv), "returned");
  common::ReceiverStateRecord record = common::decode_receiver_state(test.read_file("TEMP.DAT"));
  EXPECT_EQ(record.station_name, "China Ocean Ra ,CHN      ");
  EXPECT_EQ(record.status_text, "001 2:3<A  15.25000      ");
  TestMachine menu("");
  ASSERT_EQ(menu.run(run_wv), "out of keys");
  EXPECT_EQ(screen_row(menu.console, 25).substr(26, 17), "Receiver: no link");
}

TEST_F(WvWithRigctld, ARigctldThatStopsIsSaidSoAndTakenUpAgainWhenItIsBack) {
  auto monitor = monitor_of(daemon.address());
  ASSERT_TRUE(time_until(*monitor, answering_at(9'650'000)));
  daemon.stop();
  auto said = time_until(*monitor, not_answering);
  ASSERT_TRUE(said);
  EXPECT_LT(*said, 2s);
  // WV, ending now, leaves the state that propchart shows as it was.
  receiver = monitor.get();
  TestMachine menu("");
  ASSERT_EQ(menu.run(run_wv_with_receiver), "out of keys");
  EXPECT_EQ(screen_row(menu.console, 25).substr(26, 24), "Receiver: not answering ");
  TestMachine test("Q");
  test.write_file("TEMP.DAT", earlier_temp_dat());
  ASSERT_EQ(test.run(run_wv_with_receiver), "returned");
  EXPECT_EQ(status_text_of(test), "001 2:3<A  15.25000      ");

  auto again = monitor_of(daemon.address());
  DummyRigDaemon back(daemon.port());
  ASSERT_TRUE(back.started()) << back.failure();
  ASSERT_EQ(run_rigctl(back.address(), {"F", "6005000"}), "");
  ASSERT_TRUE(time_until(*again, answering_at(6'005'000)));
}

TEST_F(WvWithRigctld, AFrequencyOutOfRangeOrAModeWithoutCodeIsSaidAndNeverMiscoded) {
  struct Case {
    std::vector<std::string> rigctl;
    std::int64_t frequency_hz;
    const char* line;
    const char* status_text;  // as TEMP.DAT holds it after Q
  };
  const Case cases[] = {
      {{"F", "1200000000"}, 1'200'000'000,
       "Receiver: frequency 1200.000000 MHz is outside 0.01 to", "001 2:3<A  15.25000      "},
      {{"F", "5000"}, 5'000, "Receiver: frequency 0.005000 MHz is outside 0.01 to 9",
       "001 2:3<A  15.25000      "},
      {{"F", "9650000", "M", "WFM", "230000"}, 9'650'000,
       "Receiver: 9.65000 MHz  WFM (as FM)  230.0 kHz", "    00248   9.65000      "},
  };
  for (const Case& test : cases) {
    ASSERT_EQ(run_rigctl(daemon.address(), test.rigctl), "");
    auto monitor = monitor_of(daemon.address());
    ASSERT_TRUE(time_until(*monitor, answering_at(test.frequency_hz))) << test.line;
    receiver = monitor.get();
    TestMachine menu("");
    ASSERT_EQ(menu.run(run_wv_with_receiver), "out of keys");
    std::string line(test.line);
    EXPECT_EQ(screen_row(menu.console, 25).substr(26, line.size()), line);
    TestMachine quit("Q");
    quit.write_file("TEMP.DAT", earlier_temp_dat());
    ASSERT_EQ(quit.run(run_wv_with_receiver), "returned");
    EXPECT_EQ(status_text_of(quit), test.status_text) << test.line;
  }
}

// A receiver that cannot tell its levels costs one timeout for each, once: it stays
// answering, with frequency and mode, and no S-meter.
TEST_F(WvWithRigctld, LevelsTheReceiverDoesNotAnswerAreNotAskedAgain) {
  FaultyRelay relay(daemon.port());
  relay.set_fault(FaultyRelay::Fault::no_levels);
  // WV's own timeout: asked at every look, the four levels would hold each look 2 s.
  auto monitor = monitor_of(relay.address(), HamlibSettings{}.timeout_milliseconds);
  ASSERT_TRUE(time_until(*monitor, answering_at(9'650'000)));
  ASSERT_EQ(run_rigctl(daemon.address(), {"F", "6005000"}), "");
  auto start = Clock::now();
  while (Clock::now() - start < 3s) {
    ReceiverSnapshot snapshot = monitor->snapshot();
    EXPECT_EQ(snapshot.link, Link::answering) << snapshot.reason;
    EXPECT_FALSE(snapshot.reading.strength_db.has_value());
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(monitor->snapshot().reading.frequency_hz, 6'005'000);
}

TEST(WvWithoutRigctld, SaysThatNothingAnswers) {
  auto monitor =
      monitor_of("127.0.0.1:" + std::to_string(testing_support::free_loopback_port()));
  auto said = time_until(*monitor, not_answering);
  ASSERT_TRUE(said);
  EXPECT_LT(*said, 2s);
  EXPECT_FALSE(monitor->snapshot().reason.empty());
}

TEST_F(WvWithRigctld, EveryFaultOfTheLineIsSaidAndNeverReachesTempDat) {
  const std::pair<FaultyRelay::Fault, const char*> faults[] = {
      {FaultyRelay::Fault::late, "late"},
      {FaultyRelay::Fault::garbled, "garbled"},
      {FaultyRelay::Fault::silent, "silent"},
      {FaultyRelay::Fault::hangs_up, "hangs up"},
  };
  for (auto [fault, name] : faults) {
    FaultyRelay relay(daemon.port());
    auto monitor = monitor_of(relay.address());
    ASSERT_TRUE(time_until(*monitor, answering_at(9'650'000))) << name;
    relay.set_fault(fault);
    auto said = time_until(*monitor, not_answering);
    ASSERT_TRUE(said) << name;
    EXPECT_LT(*said, 2s) << name;
    // However long the fault lasts, no answer but the receiver's own becomes its state.
    for (int look = 0; look < 20; ++look) {
      ReceiverSnapshot snapshot = monitor->snapshot();
      EXPECT_TRUE(snapshot.link != Link::answering || snapshot.reading.frequency_hz == 9'650'000)
          << name << ": " << snapshot.reading.frequency_hz;
      std::this_thread::sleep_for(50ms);
    }
    relay.set_fault(FaultyRelay::Fault::none);
    ASSERT_TRUE(time_until(*monitor, answering_at(9'650'000))) << name;
  }
}

}  // namespace
}  // namespace wv
