#pragma once
// The station files that tests start from.

#include "tests/support/test_machine.hpp"

namespace testing_support {

// A receiver in Kansas (COM.DAT) and the sunspot number of a flux of 150 (TEMP.DAT).
void write_kansas_station(TestMachine& test);

// Two data sets: KRV in use, ABC stored; each of their files holds its own name.
void lay_out_two_sets(const TestMachine& t);

}  // namespace testing_support
