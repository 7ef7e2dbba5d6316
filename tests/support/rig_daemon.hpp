#pragma once
// Receivers on the network for the tests: a real rigctld of Hamlib's dummy rig on a free
// loopback port, ended by its process id, and a relay in front of it that answers wrongly,
// late, not at all, or hangs up, as a faulty rigctld or a broken line would.

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A loopback port that nothing listens on right now.
int free_loopback_port();

// `rigctld -m 1 -T 127.0.0.1 -t PORT`, started on a free port and waited for until it takes
// connections. started() is false (with the reason in failure()) when rigctld cannot run.
class DummyRigDaemon {
 public:
  DummyRigDaemon() : DummyRigDaemon(free_loopback_port()) {}
  // On a given port: a rigctld started again where the one before listened.
  explicit DummyRigDaemon(int port);
  ~DummyRigDaemon();
  DummyRigDaemon(const DummyRigDaemon&) = delete;
  DummyRigDaemon& operator=(const DummyRigDaemon&) = delete;

  bool started() const { return pid_ > 0; }
  const std::string& failure() const { return failure_; }
  int port() const { return port_; }
  std::string address() const;  // "127.0.0.1:PORT"
  // Ends the daemon (SIGTERM to its process id) and waits for it.
  void stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string failure_;
};

// Runs `rigctl -m 2 -r ADDRESS COMMAND...` and gives its standard output; nullopt when it
// failed.
std::optional<std::string> run_rigctl(const std::string& address, const std::vector<std::string>& command);

// A relay on a free loopback port in front of a rigctld. Each reply passes as it came, or
// as the fault says.
class FaultyRelay {
 public:
  enum class Fault {
    none,
    late,       // each reply waits late_milliseconds
    garbled,    // each reply is replaced by text that is no answer
    silent,     // requests are taken, nothing is answered
    hangs_up,   // every connection is closed at once, new ones too
    no_levels,  // a request for a level ("l NAME") is never answered; the others are
  };

  explicit FaultyRelay(int target_port);
  ~FaultyRelay();
  FaultyRelay(const FaultyRelay&) = delete;
  FaultyRelay& operator=(const FaultyRelay&) = delete;

  std::string address() const;
  void set_fault(Fault fault) { fault_ = fault; }
  std::atomic<int> late_milliseconds{800};

 private:
  void accept_connections();
  void relay(int client);

  int target_port_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<Fault> fault_{Fault::none};
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::vector<std::thread> relays_;
};

}  // namespace testing_support
