#pragma once
// Every variable of the environment that the platform reads, named once, and the settings
// of the terminal backend that a user may give, as --help lists them for every program
// that runs on the terminal. The manual pages' ENVIRONMENT names the same variables (a
// test keeps the two in step).

#include <array>
#include <string_view>

namespace platform {

// An environment setting that changes what a program does, for --help.
struct EnvironmentSetting {
  std::string_view name;
  std::string_view help;
};

constexpr const char* term_variable = "TERM";
constexpr std::array<const char*, 3> locale_variables = {"LC_ALL", "LC_CTYPE", "LANG"};
// SUITE_UTF8=1 forces UTF-8 output whatever the locale says, SUITE_UTF8=0 plain ASCII.
constexpr const char* force_utf8_variable = "SUITE_UTF8";
constexpr const char* path_variable = "PATH";
// The UTC time that stands in for the clock.
constexpr const char* clock_override_variable = "SUITE_NOW";
// Overrides the choice of the chart's drawing (propchart's own setting).
constexpr std::string_view chart_drawing_variable = "SUITE_CHART";

// Set by the suite itself, for its tests and between its programs; out of --help.
constexpr const char* frame_title_variable = "SUITE_FRAME_TITLE";
constexpr const char* handover_variable = "SUITE_SCREEN";

constexpr std::array<EnvironmentSetting, 5> terminal_environment = {{
    {term_variable, "linux...: as the Linux console shows them; dumb: refused"},
    {"LANG, LC_*", "a character set other than UTF-8: plain ASCII only"},
    {force_utf8_variable, "1: UTF-8 whatever the locale says; 0: plain ASCII"},
    {path_variable, "the absolute folders searched after the program's own one"},
    {clock_override_variable, "YYYY-MM-DDTHH:MM: the UTC time that stands in for the clock"},
}};

}  // namespace platform
