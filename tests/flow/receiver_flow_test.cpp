// A receiver behind WV, end to end on the virtual machine: rigctld's dummy rig set by
// rigctl, WV's link reading it, and propchart, started from WV, showing it on its status
// rows from the TEMP.DAT that WV left.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dbimport/test_fixtures.hpp"
#include "propchart/propagation_menu.hpp"
#include "tests/support/rig_daemon.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/receiver_hamlib.hpp"
#include "wv/receiver_settings.hpp"
#include "wv/wv_menu.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::screen_row;
using testing_support::TestMachine;

wv::ReceiverMonitor* receiver = nullptr;
int run_wv_with_receiver(platform::Machine& machine) { return wv::run_wv(machine, receiver); }

bool wait_for_frequency(const wv::ReceiverMonitor& monitor, std::int64_t frequency_hz) {
  for (auto waited = 0ms; waited < 3000ms; waited += 20ms) {
    wv::ReceiverSnapshot snapshot = monitor.snapshot();
    if (snapshot.link == wv::ReceiverSnapshot::Link::answering &&
        snapshot.reading.frequency_hz == frequency_hz)
      return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

TEST(ReceiverFlow, PropchartStartedFromWvShowsTheReceiversState) {
  testing_support::DummyRigDaemon daemon;
  ASSERT_TRUE(daemon.started()) << daemon.failure();
  ASSERT_EQ(testing_support::run_rigctl(daemon.address(), {"F", "9650000", "M", "AM", "6000"}),
            "");
  wv::ReceiverMonitor monitor(std::make_unique<wv::HamlibReceiver>(
      wv::HamlibSettings{wv::network_rig_model, daemon.address(), std::nullopt, 300}));
  ASSERT_TRUE(wait_for_frequency(monitor, 9'650'000));
  receiver = &monitor;

  TestMachine test("1");
  test.write_file("COM.DAT", dbimport_test::config_bytes(1));
  ASSERT_EQ(test.run(run_wv_with_receiver), "started propchart");
  EXPECT_EQ(test.run(propchart::run_propchart), "out of keys");
  EXPECT_EQ(screen_row(test.console, 5),
            "FREQUENCY   NB   AGC   RF   NOTCH  ANT  MODE  BAND   VFO  SYNCHRO  SCAN  CHANNEL");
  // The dummy rig has no blanker, attenuator or notch switched on, its AGC is off, and it
  // tunes from its VFO A, not from a memory channel.
  EXPECT_EQ(screen_row(test.console, 7),
            " 9.650.00  OFF  OFF    OFF   OFF    1    AM    6.0    A     OFF     NO          ");
  receiver = nullptr;
}

}  // namespace
