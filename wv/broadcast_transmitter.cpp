/*
 * Finds where a broadcast record's transmitter stands and puts that position into the receiver
 * state. The ITU code is cut out of the record's title and looked up together with the site text
 * in detail_2. The position found is turned into degree and minute texts, which serve both the
 * state file and the model. A record without a usable code gives no position, and the state is
 * then left alone.
 */
#include "wv/broadcast_transmitter.hpp"

#include <cmath>
#include <cstdio>

#include "common/fixed_text.hpp"
#include "platform/cp437.hpp"
#include "wv/receiver_state_file.hpp"

namespace wv {
namespace {

// dbimport's title of a SW_UPD.DBF record: 14 characters of the station, " ,", then 9
// characters of the update file's first column, which sked2dbf fills with the ITU code.
constexpr std::size_t itu_comma = 15;
// Counted from 0, the station takes 0 to 13, the blank 14, the comma 15 and the code 16 to 24.
constexpr std::size_t itu_start = 16;
constexpr std::size_t itu_width = 9;
constexpr std::size_t site_width = common::broadcast_field::detail_2.width;

struct DegreesMinutes {
  int degrees = 0;
  int minutes = 0;
};

// Rounds the whole value in minutes before splitting it, so that a carry reaches the degrees:
// 5.999 is 359.94 minutes, rounds to 360 and gives 6 degrees 0 minutes, not 5 degrees 60. The sign
// is dropped here, and position_text shows it as the hemisphere letter.
DegreesMinutes to_minutes(float value) {
  long total = std::lround(std::fabs(value) * 60.0f);
  return {static_cast<int>(total / 60), static_cast<int>(total % 60)};
}

std::string position_text(const char* format, float value, char positive, char negative) {
  DegreesMinutes dm = to_minutes(value);
  char text[16];
  std::snprintf(text, sizeof text, format, dm.degrees, platform::cp437::degree_sign, dm.minutes,
                value < 0 ? negative : positive);
  return text;
}

}  // namespace

std::string broadcast_itu_code(const common::BroadcastRecord& record) {
  const std::string& title = record.title;
  // Titles of another form give an empty code. The size test comes first because it guards the two
  // index reads after it.
  if (title.size() <= itu_start || title[itu_comma] != ',' || title[itu_comma - 1] != ' ') {
    return {};
  }
  return common::trim_blanks(title.substr(itu_start, itu_width));
}

std::optional<common::GeoPosition> broadcast_transmitter(const common::BroadcastRecord& record) {
  std::string itu = broadcast_itu_code(record);
  if (itu.empty()) return std::nullopt;
  return common::transmitter_position(itu, record.detail_2, site_width);
}

PositionTexts position_texts(const common::GeoPosition& position) {
  return {position_text(" %02d%c %02d' %c", position.latitude, 'N', 'S'),
          position_text("%03d%c %02d' %c", position.longitude, 'E', 'W')};
}

// Goes through the texts on purpose: the model gets the position rounded to whole minutes, the
// same as it would read from the texts written to the state.
propagation::SignedPosition model_position(const common::GeoPosition& position) {
  PositionTexts texts = position_texts(position);
  return propagation::parse_position(texts.latitude, texts.longitude);
}

bool write_transmitter_position(platform::Disk& disk, const common::BroadcastRecord& record,
                                std::string& error) {
  std::optional<common::GeoPosition> position = broadcast_transmitter(record);
  // Having no position counts as success: nothing is written and `error` is not touched. False can
  // only come from changing the state.
  if (!position) return true;
  PositionTexts texts = position_texts(*position);
  return change_receiver_state(
      disk,
      [&texts](common::ReceiverStateRecord& state) {
        state.transmitter_latitude = texts.latitude;
        state.transmitter_longitude = texts.longitude;
      },
      error);
}

}  // namespace wv
