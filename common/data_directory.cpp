#include "common/data_directory.hpp"

#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "common/main_program.hpp"
#include "common/swap_intent.hpp"

namespace common {
namespace {

// False when an interrupted swap can be neither finished nor undone.
bool set_right(platform::Disk& disk) {
  // A leftover that cannot be removed is in the way of the next rebuild only, which then
  // says so itself.
  disk.finish_replacement(broadcast_file_name);
  // The swap first: it may be the one that brings a set being made into use.
  return finish_interrupted_swap(disk) != SwapRecovery::stuck && finish_set_creation(disk);
}

void show_on_message_row(platform::Console& console, std::string_view text) {
  console.color(platform::Colour::white, platform::Colour::blue);
  platform::write_at(console, command_row, 1, fixed_text(text, platform::text_columns));
}

// Waits until the lock is free; false when Esc came first.
bool wait_for_lock(platform::Machine& machine) {
  platform::DirectoryLock& lock = machine.disk.lock();
  while (true) {
    show_on_message_row(machine.console, waiting_for_lock_text(lock.holder()));
    if (platform::is_key(machine.console.inkey(), platform::key_escape)) return false;
    machine.console.pause_seconds(1);
    platform::LockAttempt attempt = lock.try_take();
    if (attempt != platform::LockAttempt::held_elsewhere) break;
  }
  show_on_message_row(machine.console, "");
  return true;
}

// The message on row 9 for a second, with a beep.
void tell(platform::Console& console, std::string_view text) {
  show_on_message_row(console, text);
  console.beep();
  console.pause_seconds(1);
}

}  // namespace

std::string waiting_for_lock_text(const std::string& holder) {
  return "Data files in use by " + holder + "; waiting (Esc leaves)";
}

std::string swap_stuck_text(const std::string& reason) {
  return "An interrupted swap of data sets cannot be finished (" + reason + ")";
}

std::string swap_refusal_text(SwapStep step, const std::string& reason) {
  if (step == SwapStep::stopped) {
    return "Swap of data sets stopped (" + reason + "); the next start sets it right";
  }
  return "Data sets not swapped (" + reason + ")";
}

bool take_data_directory(platform::Machine& machine) {
  platform::LockAttempt attempt = machine.disk.lock().try_take();
  if (attempt == platform::LockAttempt::held_elsewhere && !wait_for_lock(machine)) return false;
  if (attempt == platform::LockAttempt::unavailable) tell(machine.console, no_lock_text);
  if (machine.disk.read_work_file(settings_copy_file).presence != platform::Presence::absent) {
    tell(machine.console, settings_not_copied_text);
  }
  if (set_right(machine.disk)) return true;
  tell(machine.console, swap_stuck_text(machine.disk.last_error()));
  return false;
}

void tidy_data_directory(platform::Disk& disk) {
  platform::DirectoryLock& lock = disk.lock();
  if (lock.held()) return;
  if (lock.try_take() != platform::LockAttempt::taken) return;
  set_right(disk);
  lock.release();
}

}  // namespace common
