#include <iostream>

#include "sked2dbf/sked2dbf_program.hpp"

int main(int argc, char** argv) {
  return sked2dbf::run_sked2dbf(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                std::cerr);
}
