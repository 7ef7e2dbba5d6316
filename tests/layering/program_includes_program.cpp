// A part of dbimport/ that includes a header of propchart/. It never builds: the layering
// test builds it only to see the compiler refuse the include.
#include "common/config_record.hpp"
#include "propchart/muf_chart.hpp"
