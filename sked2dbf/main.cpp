/*
 * Passes the arguments after the program name to run_sked2dbf and returns its result.
 */
#include <iostream>

#include "sked2dbf/sked2dbf_program.hpp"

int main(int argc, char** argv) {
  std::span<const char* const> arguments;
  if (argc > 1) arguments = {argv + 1, static_cast<std::size_t>(argc - 1)};
  return sked2dbf::run_sked2dbf(arguments, std::cout, std::cerr);
}
