/*
 * Keeps the last start, the last failure and each name waited for, with a log line for each
 * request; run_to_end reads these records to tell how a run ended.
 */
#include "platform/virtual/virtual_programs.hpp"

namespace platform {

void VirtualPrograms::start_in_place(std::string_view name) {
  started_program_ = std::string(name);
  log_.log_event("start " + started_program_);
}

bool VirtualPrograms::run_and_wait(std::string_view name) {
  // Kept before the outcome is known, so refused names are listed too.
  waited_for_.emplace_back(name);
  log_.log_event((starts_work_ ? "run " : "cannot run ") + std::string(name));
  return starts_work_;
}

void VirtualPrograms::report_failure(std::string_view message) {
  failure_ = std::string(message);
  log_.log_event("failed " + failure_);
}

std::string run_to_end(MainProcedure main_procedure, Machine& machine,
                       const VirtualPrograms& programs) {
  try {
    main_procedure(machine);
  } catch (const OutOfKeys&) {
    return "out of keys";
  }
  // A failure is looked at first and hides a start made in the same run; the procedure's return
  // value plays no part.
  if (!programs.failure().empty()) return "failed: " + programs.failure();
  if (!programs.started_program().empty()) return "started " + programs.started_program();
  return "returned";
}

}  // namespace platform
