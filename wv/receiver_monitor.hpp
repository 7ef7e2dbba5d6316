#pragma once
// The receiver link on a thread of its own. The thread opens the link, asks the receiver
// for its state at most four times a second, reopens a link that stopped answering, and
// tunes when asked; WV's screens only read its latest snapshot, so a receiver that does
// not answer never holds up a key.

#include <chrono>
#include <memory>
#include <string>

#include "wv/receiver.hpp"

namespace wv {

struct ReceiverSnapshot {
  enum class Link { connecting, answering, not_answering };
  Link link = Link::connecting;
  ReceiverReading reading;  // the last answer, while answering
  std::string reason;       // why not, while not answering
  std::string tune_error;   // why the last tuning failed; empty when it worked
};

struct MonitorTiming {
  std::chrono::milliseconds poll_interval{250};
  std::chrono::milliseconds reopen_interval{1000};
  // An answer older than this is stale: the link is taken as not answering even while a
  // call into the link has not come back yet.
  std::chrono::milliseconds stale_after{1500};
};

class ReceiverMonitor {
 public:
  explicit ReceiverMonitor(std::unique_ptr<ReceiverLink> link, MonitorTiming timing = {});
  ~ReceiverMonitor();
  ReceiverMonitor(const ReceiverMonitor&) = delete;
  ReceiverMonitor& operator=(const ReceiverMonitor&) = delete;

  ReceiverSnapshot snapshot() const;
  // Queues a tuning; the thread does it before its next look at the receiver. A later
  // tuning replaces one not done yet.
  void tune(const TuneRequest& request);
  // Ends the thread, which closes the link (before WV hands the terminal to a program in
  // its place, so that no device stays open in it). It waits a short time only: a thread
  // held up in a call to a receiver that hangs is left to end by itself, with what it
  // uses kept alive. The last snapshot stays.
  void stop();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace wv
