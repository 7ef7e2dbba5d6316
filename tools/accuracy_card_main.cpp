// accuracy_card [--csv OUT] [FILE]: the chart's model against the measured field strengths
// of FILE (by default the table in tools/data/), printed as the accuracy card; --csv also
// writes every checked hour to OUT.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/accuracy_card.hpp"

namespace {

constexpr std::string_view usage = "usage: accuracy_card [--csv OUT] [FILE]\n";

struct Options {
  std::string table = SUITE_MEASURED_DATA;
  std::string csv;
};

// False for a command line that is not of the usage.
bool read_options(int argc, char** argv, Options& options) {
  bool table_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--csv" && i + 1 < argc && options.csv.empty()) {
      options.csv = argv[++i];
    } else if (!argument.starts_with("-") && !table_given) {
      options.table = argument;
      table_given = true;
    } else {
      return false;
    }
  }
  return true;
}

// The card of the options' table on standard output, the hours into the CSV file if asked
// for; the exit status.
int run_card(const Options& options) {
  std::ifstream table(options.table);
  std::string error = "cannot open it";
  std::optional<std::vector<tools::MeasuredRow>> rows;
  if (table) rows = tools::read_measured_rows(table, error);
  if (!rows) {
    std::cerr << "accuracy_card: cannot read " << options.table << " (" << error << ")\n";
    return 1;
  }
  const std::vector<tools::CheckedHour> hours = tools::check_rows(*rows);
  if (!options.csv.empty()) {
    std::ofstream csv(options.csv);
    tools::write_hours_csv(csv, *rows, hours);
    if (!csv.flush()) {
      std::cerr << "accuracy_card: cannot write " << options.csv << "\n";
      return 1;
    }
  }
  std::cout << tools::card_text(tools::make_card(*rows, hours));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << usage;
    return 0;
  }
  Options options;
  if (!read_options(argc, argv, options)) {
    std::cerr << usage;
    return 2;
  }
  return run_card(options);
}
