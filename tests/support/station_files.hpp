#pragma once
// The station files that the path tests start from.

#include "tests/support/test_machine.hpp"

namespace testing_support {

// A receiver in Kansas (COM.DAT) and the sunspot number of a flux of 150 (TEMP.DAT).
void write_kansas_station(TestMachine& test);

}  // namespace testing_support
