#pragma once
// Program start on a Linux terminal: the program is looked up by name (a first directory,
// then PATH), the screen is handed over to it (for a program of the suite with the unused
// keys and the terminal as it is), and it is exec'd in this program's place or forked and
// waited for.

#include <optional>
#include <string>
#include <string_view>

#include "platform/programs.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace platform {

class TerminalPrograms : public Programs {
 public:
  // `first_directory` is where a program is looked for before PATH.
  TerminalPrograms(TerminalSession& session, std::string first_directory);

  // When the program cannot be started, the terminal is restored and this program ends
  // with "NAME: cannot start PROGRAM: REASON" on standard error and status 1.
  void start_in_place(std::string_view name) override;
  bool run_and_wait(std::string_view name) override;
  void report_failure(std::string_view message) override { failure_ = std::string(message); }

  // The failure reported, "" when there was none.
  const std::string& failure() const { return failure_; }

 private:
  std::optional<std::string> program_path(std::string_view name) const;

  TerminalSession& session_;
  std::string first_directory_;
  std::string failure_;
};

}  // namespace platform
