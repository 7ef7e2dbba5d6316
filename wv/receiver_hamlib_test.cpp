/*
 * Drives the Hamlib link against the built-in dummy rig, a rigctld started by the test, and
 * targets that cannot be opened. Each test opens the link first, since reading and tuning refuse
 * without it. The failure cases check the reason given as well as the result, and that a failed
 * open does not take long.
 */
#include "wv/receiver_hamlib.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/support/forked_check.hpp"
#include "tests/support/rig_daemon.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/receiver_settings.hpp"

namespace wv {
namespace {

using testing_support::DummyRigDaemon;
using testing_support::FaultyRelay;
using testing_support::run_rigctl;

// The 300 ms timeout is shorter than the default of 500, which keeps the failing cases quick.
HamlibSettings rig(int model, std::optional<std::string> file = std::nullopt,
                   std::optional<int> speed = std::nullopt) {
  return {model, std::move(file), speed, 300};
}

// The address travels in the rig file field, which the link hands to Hamlib as "rig_pathname".
HamlibSettings network_rig(const std::string& address) { return rig(network_rig_model, address); }

TEST(HamlibReceiver, TunesAndReadsTheDummyRig) {
  HamlibReceiver receiver(rig(dummy_rig_model));
  std::string error;
  ASSERT_TRUE(receiver.open(error)) << error;
  ASSERT_TRUE(receiver.tune({9'650'000, "AM", 6'000}, error)) << error;
  ReceiverReading reading;
  ASSERT_TRUE(receiver.read(reading, error)) << error;
  EXPECT_EQ(reading.frequency_hz, 9'650'000);
  EXPECT_EQ(reading.mode, "AM");
  EXPECT_EQ(reading.passband_hz, 6'000);
  EXPECT_TRUE(reading.strength_db.has_value());
  // An empty optional never equals a character, so this also fails when no VFO was reported.
  EXPECT_EQ(reading.vfo, 'A');
}

// rigctl is a second client of the same daemon, so each direction is checked from outside the
// link: first what it reads, then what it sets.
TEST(HamlibReceiver, ReadsWhatRigctlSetOnARigctld) {
  DummyRigDaemon daemon;
  ASSERT_TRUE(daemon.started()) << daemon.failure();
  ASSERT_EQ(run_rigctl(daemon.address(), {"F", "15400000", "M", "USB", "2400"}), "");
  HamlibReceiver receiver(network_rig(daemon.address()));
  std::string error;
  ASSERT_TRUE(receiver.open(error)) << error;
  ReceiverReading reading;
  ASSERT_TRUE(receiver.read(reading, error)) << error;
  EXPECT_EQ(reading.frequency_hz, 15'400'000);
  EXPECT_EQ(reading.mode, "USB");
  EXPECT_EQ(reading.passband_hz, 2'400);
  ASSERT_TRUE(receiver.tune({6'005'000, "AM", 6'000}, error)) << error;
  EXPECT_EQ(run_rigctl(daemon.address(), {"f"}), "6005000\n");
}

TEST(HamlibReceiver, SaysWhyWhenNothingAnswers) {
  struct Case {
    const char* name;
    HamlibSettings settings;
  };
  // The three fail at different steps: the first two when Hamlib opens the rig, the last already
  // at rig_init, before any setting is applied. The port is one that was free when asked for, and
  // a path below /dev/null cannot exist, because that is not a directory.
  const Case cases[] = {
      {"no rigctld", network_rig("127.0.0.1:" + std::to_string(testing_support::free_loopback_port()))},
      {"no device", rig(3073, "/dev/null/no-receiver", 9600)},
      {"no model", rig(999'999)},
  };
  for (const Case& test : cases) {
    HamlibReceiver receiver(test.settings);
    std::string error;
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(receiver.open(error)) << test.name;
    EXPECT_FALSE(error.empty()) << test.name;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << test.name;
    ReceiverReading reading;
    // A failed open leaves no rig behind, so the read is refused at once instead of waiting for an
    // answer.
    EXPECT_FALSE(receiver.read(reading, error)) << test.name;
  }
}

// A radio's device that is missing, or that the user may not use, is named with what to mend.
TEST(HamlibReceiver, NamesTheFaultOfARadiosDevice) {
  HamlibReceiver missing(rig(3073, "/dev/null/no-receiver", 9600));
  std::string error;
  EXPECT_FALSE(missing.open(error));
  EXPECT_EQ(error, "no device /dev/null/no-receiver");

  testing_support::ScratchDirectory directory;
  std::filesystem::path device = directory.path() / "ttyUSB0";
  // An ordinary empty file is enough: after the failed open only its existence and access rights
  // decide the text.
  std::ofstream(device) << "";
  testing_support::make_read_only(device);
  // Root passes the access check whatever the file's mode, so the open runs in a child process
  // with dropped privileges. The child's outcome comes back in the result, and the test is skipped
  // where the child could not be run that way.
  testing_support::ChildResult result = testing_support::run_in_child(
      testing_support::Privilege::dropped, directory.path(), [&device] {
        HamlibReceiver forbidden(rig(3073, device.string(), 9600));
        std::string reason;
        EXPECT_FALSE(forbidden.open(reason));
        EXPECT_EQ(reason, "no permission for " + device.string() +
                              " (is the user in its group, dialout?)");
      });
  if (result.skipped) GTEST_SKIP() << result.reason;
  EXPECT_TRUE(result.passed) << result.reason;
}

}  // namespace
}  // namespace wv
