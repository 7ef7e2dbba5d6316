#pragma once
// Program start, the third part of the machine beside the console and the disk: a program
// of the suite ends by starting the main program in its place, WV starts the others, and a
// program that ends on a failure says why.

#include <string_view>

namespace platform {

class Programs {
 public:
  virtual ~Programs() = default;

  // Ends this program and starts the named one in its place. Only the virtual backend
  // returns from it (it records the start); the program then returns from its main
  // procedure.
  virtual void start_in_place(std::string_view name) = 0;
  // Runs the named program and waits until it has ended; false when it could not be
  // started. The caller draws its screen again afterwards.
  virtual bool run_and_wait(std::string_view name) = 0;
  // A program that ends on a failure reports it here (linkmode); the backend shows it
  // once the terminal is restored.
  virtual void report_failure(std::string_view message) = 0;
};

}  // namespace platform
