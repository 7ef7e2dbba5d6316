#pragma once
// The days text of a broadcast record, read as days of the week: "" or "DAILY" for every
// day, names of two or three letters or in full ("Mo-Fr", "Sa,Su", "SaSu", "Sat",
// "SUNDAY"), digits with 1 for Monday ("1245", "1-5"), and ranges that run over the
// weekend ("Fr-Mo"). Other texts ("irr", "alt", "Ram", "15Sep", Roman month numbers) say
// nothing about the days.

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Bit d (1 for Monday to 7 for Sunday) is set for each day the text names; nullopt when
// the text names no days in a form read here.
std::optional<std::bitset<8>> named_days(std::string_view text);

// The days as digits, 1 for Monday ("135" for Monday, Wednesday and Friday): the shortest
// form that every day set has and that named_days reads back as the same days.
std::string day_digits(std::bitset<8> days);

// Every day moved on to the next, Sunday to Monday: the days on which the part after
// midnight of a broadcast that starts on `days` falls.
std::bitset<8> next_days(std::bitset<8> days);

}  // namespace common
