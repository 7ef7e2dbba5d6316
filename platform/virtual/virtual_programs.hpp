#pragma once
// Program start on the test backend: nothing is started; each start and failure is written
// to the virtual console's event log and kept for the tests to look at.

#include <string>
#include <vector>

#include "platform/machine.hpp"
#include "platform/virtual/virtual_console.hpp"

namespace platform {

class VirtualPrograms : public Programs {
 public:
  explicit VirtualPrograms(VirtualConsole& log) : log_(log) {}

  void start_in_place(std::string_view name) override;
  bool run_and_wait(std::string_view name) override;
  void report_failure(std::string_view message) override;

  // From now on run_and_wait() finds no program to start.
  void refuse_starts() { starts_work_ = false; }

  const std::string& started_program() const { return started_program_; }
  const std::vector<std::string>& waited_for() const { return waited_for_; }
  const std::string& failure() const { return failure_; }

 private:
  VirtualConsole& log_;
  bool starts_work_ = true;
  std::string started_program_;
  std::vector<std::string> waited_for_;
  std::string failure_;
};

// Runs a main procedure on the machine to its end, or until the key script is used up,
// and says how it ended: "started WV", "out of keys", "returned" or "failed: MESSAGE".
std::string run_to_end(MainProcedure main_procedure, Machine& machine,
                       const VirtualPrograms& programs);

}  // namespace platform
