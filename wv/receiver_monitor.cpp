#include "wv/receiver_monitor.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace wv {

using Clock = std::chrono::steady_clock;

struct ReceiverMonitor::Shared {
  std::unique_ptr<ReceiverLink> link;
  MonitorTiming timing;
  std::mutex mutex;
  std::condition_variable wake;
  ReceiverSnapshot snapshot;
  Clock::time_point last_answer;
  std::optional<TuneRequest> pending_tune;
  bool stopping = false;
  bool finished = false;
};

namespace {

using Shared = ReceiverMonitor::Shared;

// How long the destructor waits for the thread to end.
constexpr std::chrono::milliseconds end_wait{1000};

void record_answer(Shared& shared, const ReceiverReading& reading) {
  std::lock_guard lock(shared.mutex);
  shared.snapshot.link = ReceiverSnapshot::Link::answering;
  shared.snapshot.reading = reading;
  shared.snapshot.reason.clear();
  shared.last_answer = Clock::now();
}

void record_failure(Shared& shared, const std::string& reason) {
  std::lock_guard lock(shared.mutex);
  shared.snapshot.link = ReceiverSnapshot::Link::not_answering;
  shared.snapshot.reason = reason;
}

// Sleeps until `until` or a stop, and while the link is open also until a tuning is asked
// for; false on a stop.
bool wait_until(Shared& shared, Clock::time_point until, bool open) {
  std::unique_lock lock(shared.mutex);
  shared.wake.wait_until(lock, until, [&] {
    return shared.stopping || (open && shared.pending_tune.has_value());
  });
  return !shared.stopping;
}

void tune_if_asked(Shared& shared) {
  std::optional<TuneRequest> request;
  {
    std::lock_guard lock(shared.mutex);
    request.swap(shared.pending_tune);
  }
  if (!request) return;
  std::string error;
  shared.link->tune(*request, error);
  std::lock_guard lock(shared.mutex);
  shared.snapshot.tune_error = error;
}

// Reads the receiver's state; a link that fails is closed, to be opened again. Gives when
// to look next.
Clock::time_point read_once(Shared& shared, bool& open) {
  std::string error;
  ReceiverReading reading;
  if (shared.link->read(reading, error)) {
    record_answer(shared, reading);
    return Clock::now() + shared.timing.poll_interval;
  }
  record_failure(shared, error);
  shared.link->close();
  open = false;
  return Clock::now() + shared.timing.reopen_interval;
}

// One round: opens the link when it is time to, tunes, reads. Gives when to go on.
Clock::time_point poll_once(Shared& shared, bool& open, Clock::time_point next_open) {
  std::string error;
  if (!open) {
    if (Clock::now() < next_open) return next_open;
    open = shared.link->open(error);
    if (!open) {
      record_failure(shared, error);
      return Clock::now() + shared.timing.reopen_interval;
    }
  }
  tune_if_asked(shared);
  return read_once(shared, open);
}

// A tuning asked for just before the end is still done, and read back, so that the state
// WV leaves in TEMP.DAT is the tuned one.
void finish(Shared& shared, bool open) {
  bool asked = false;
  {
    std::lock_guard lock(shared.mutex);
    asked = shared.pending_tune.has_value();
  }
  if (!open || !asked) return;
  tune_if_asked(shared);
  read_once(shared, open);
}

void watch_receiver(std::shared_ptr<Shared> shared) {
  bool open = false;
  Clock::time_point next = Clock::now();
  while (wait_until(*shared, next, open)) next = poll_once(*shared, open, next);
  finish(*shared, open);
  shared->link->close();
  std::lock_guard lock(shared->mutex);
  shared->finished = true;
  shared->wake.notify_all();
}

}  // namespace

ReceiverMonitor::ReceiverMonitor(std::unique_ptr<ReceiverLink> link, MonitorTiming timing)
    : shared_(std::make_shared<Shared>()) {
  shared_->link = std::move(link);
  shared_->timing = timing;
  std::thread(watch_receiver, shared_).detach();
}

ReceiverMonitor::~ReceiverMonitor() { stop(); }

void ReceiverMonitor::stop() {
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_all();
  shared_->wake.wait_for(lock, end_wait, [&] { return shared_->finished; });
}

ReceiverSnapshot ReceiverMonitor::snapshot() const {
  std::lock_guard lock(shared_->mutex);
  ReceiverSnapshot snapshot = shared_->snapshot;
  auto silent = Clock::now() - shared_->last_answer;
  if (snapshot.link == ReceiverSnapshot::Link::answering && silent > shared_->timing.stale_after) {
    snapshot.link = ReceiverSnapshot::Link::not_answering;
    snapshot.reason = "no answer for " +
                      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(silent).count()) +
                      " s";
  }
  return snapshot;
}

void ReceiverMonitor::tune(const TuneRequest& request) {
  std::lock_guard lock(shared_->mutex);
  shared_->pending_tune = request;
  shared_->wake.notify_all();
}

}  // namespace wv
