/*
 * Starts and ends a rigctld process, runs rigctl against an address, and relays connections to a
 * rigctld with faults put in. The relay has one thread that accepts connections and one more for
 * each connection it passes on. These threads share the atomic fault and stop flag and look at
 * them between polls of at most 50 ms, so a test can change the fault while a connection is open.
 */
#include "tests/support/rig_daemon.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace testing_support {
namespace {

using namespace std::chrono_literals;

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Gives a connected descriptor that the caller must close, or -1 when nothing accepts on the port.
int connect_to(int port) {
  int socket_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback(port);
  if (connect(socket_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    return socket_descriptor;
  ::close(socket_descriptor);
  return -1;
}

// A listening socket on a port the system picks; the port goes into `port`.
int listen_on_free_port(int& port) {
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 asks the system to choose; getsockname then reads back the number it chose.
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 8) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener);
    return -1;
  }
  port = ntohs(address.sin_port);
  return listener;
}

// Waits up to `timeout` for the descriptor to be readable.
bool readable(int descriptor, std::chrono::milliseconds timeout) {
  pollfd entry{descriptor, POLLIN, 0};
  // A hang-up or an error also counts as readable, so the caller has to check the call that
  // follows.
  return poll(&entry, 1, static_cast<int>(timeout.count())) > 0;
}

}  // namespace

// Binding makes the system pick the port, and closing the socket releases it for the daemon. The
// result is 0 when no socket could be set up.
int free_loopback_port() {
  int port = 0;
  int listener = listen_on_free_port(port);
  ::close(listener);
  return port;
}

DummyRigDaemon::DummyRigDaemon(int port) : port_(port) {
  std::string port_text = std::to_string(port_);
  pid_ = fork();
  if (pid_ == 0) {
    execlp("rigctld", "rigctld", "-m", "1", "-T", "127.0.0.1", "-t", port_text.c_str(),
           static_cast<char*>(nullptr));
    // Reached only when rigctld could not be executed. The parent notices just that the port never
    // opens, and gives up after the wait below.
    _exit(127);
  }
  if (pid_ < 0) {
    failure_ = std::string("cannot fork: ") + std::strerror(errno);
    return;
  }
  // Up to 250 tries with 20 ms between them. A successful connection is the sign that the daemon
  // is ready, and is closed at once.
  for (auto waited = 0ms; waited < 5000ms; waited += 20ms) {
    int probe = connect_to(port_);
    if (probe >= 0) {
      ::close(probe);
      return;
    }
    std::this_thread::sleep_for(20ms);
  }
  failure_ = "rigctld did not listen on port " + port_text;
  // Reaps the child and sets pid_ to -1, which is what makes started() false.
  stop();
}

DummyRigDaemon::~DummyRigDaemon() { stop(); }

std::string DummyRigDaemon::address() const { return "127.0.0.1:" + std::to_string(port_); }

void DummyRigDaemon::stop() {
  // Makes a second call harmless, such as the destructor's after an explicit stop. It also keeps
  // -1 away from kill, where it would address every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::optional<std::string> run_rigctl(const std::string& address, const std::vector<std::string>& command) {
  std::string line = "rigctl -m 2 -r " + address;
  // The quotes keep the shell from splitting or expanding a word, so a word must not contain a
  // single quote itself. The words l and STRENGTH become 'l' 'STRENGTH'.
  for (const std::string& word : command) line += " '" + word + "'";
  FILE* output = popen(line.c_str(), "r");
  if (output == nullptr) return std::nullopt;
  std::string text;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), output) != nullptr)
    text += buffer.data();
  if (pclose(output) != 0) return std::nullopt;
  return text;
}

FaultyRelay::FaultyRelay(int target_port) : target_port_(target_port) {
  listener_ = listen_on_free_port(port_);
  // Started last, because the thread uses the listener from its first step.
  acceptor_ = std::thread([this] { accept_connections(); });
}

FaultyRelay::~FaultyRelay() {
  // The order matters: the flag ends the loops, and the acceptor is joined before relays_ is
  // walked because it is the thread that appends to it. The listener is closed once nobody polls
  // it any more.
  stopping_ = true;
  acceptor_.join();
  for (std::thread& relay : relays_) relay.join();
  ::close(listener_);
}

std::string FaultyRelay::address() const { return "127.0.0.1:" + std::to_string(port_); }

void FaultyRelay::accept_connections() {
  while (!stopping_) {
    if (!readable(listener_, 50ms)) continue;
    int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    if (fault_ == Fault::hangs_up) {
      ::close(client);
      continue;
    }
    // The new thread takes over the client descriptor and closes it when relay ends.
    relays_.emplace_back([this, client] { relay(client); });
  }
}

// Passes requests to the rigctld and its replies back, as the fault of the moment says.
void FaultyRelay::relay(int client) {
  int target = connect_to(target_port_);
  std::array<char, 4096> buffer{};
  while (!stopping_ && target >= 0 && fault_ != Fault::hangs_up) {
    std::array<pollfd, 2> entries{{{client, POLLIN, 0}, {target, POLLIN, 0}}};
    if (poll(entries.data(), entries.size(), 50) <= 0) continue;
    if (entries[0].revents != 0) {
      ssize_t got = ::read(client, buffer.data(), buffer.size());
      if (got <= 0) break;
      // "l STRENGTH\n" counts as a level request; "f\n", with only two bytes, does not.
      bool level = got > 2 && buffer[0] == 'l' && buffer[1] == ' ';
      bool dropped = level && fault_ == Fault::no_levels;
      if (!dropped && ::write(target, buffer.data(), static_cast<std::size_t>(got)) != got) break;
    }
    if (entries[1].revents == 0) continue;
    ssize_t got = ::read(target, buffer.data(), buffer.size());
    if (got <= 0) break;
    // One copy serves the whole reply, so a set_fault from the test in the meantime cannot mix two
    // faults.
    Fault fault = fault_;
    // The reply has already been read and is thrown away, so it does not turn up once the fault is
    // lifted.
    if (fault == Fault::silent) continue;
    if (fault == Fault::late) std::this_thread::sleep_for(late_milliseconds.load() * 1ms);
    std::string reply(buffer.data(), static_cast<std::size_t>(got));
    if (fault == Fault::garbled) reply = "#?x\n";
    if (::write(client, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size())) break;
  }
  if (target >= 0) ::close(target);
  ::close(client);
}

}  // namespace testing_support
