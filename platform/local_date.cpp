/*
 * Converts the system clock's time to the local zone and formats it with strftime.
 */
#include "platform/local_date.hpp"

#include <ctime>

namespace platform {

std::string local_date() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

}  // namespace platform
