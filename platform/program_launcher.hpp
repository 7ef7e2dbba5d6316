#pragma once
// How WV starts the programs of the suite: in its own place, as the programs start WV, or
// as a child that it waits for (linkmode ends rather than starting WV again).

#include <string_view>

namespace platform {

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Ends this program and starts the named one in its place. Returns only on the virtual
  // backend of the tests.
  virtual void start_in_place(std::string_view name) = 0;
  // Runs the named program and waits until it has ended; false when it could not be
  // started. The caller draws its screen again afterwards.
  virtual bool run_and_wait(std::string_view name) = 0;
};

}  // namespace platform
