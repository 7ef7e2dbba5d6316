// Record layouts: every field at its offset, and a decode/encode round trip that leaves
// every byte unchanged.
#include <gtest/gtest.h>

#include <random>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"

namespace {

// The generator yields the same sequence for a seed on every platform, so a failing seed can be
// run again.
template <std::size_t N>
std::array<std::uint8_t, N> random_bytes(unsigned seed) {
  std::mt19937 generator(seed);
  std::array<std::uint8_t, N> bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(generator());
  return bytes;
}

// Comparing the encoded bytes rather than the fields also covers number patterns such as a NaN,
// which would not equal itself, and texts that are not padded with blanks.
TEST(ConfigRecord, RoundTripKeepsEveryByte) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    auto bytes = random_bytes<common::config_record_length>(seed);
    EXPECT_EQ(common::encode_config(common::decode_config(bytes)), bytes) << seed;
  }
}

TEST(ConfigRecord, FieldsAtTheirOffsets) {
  std::array<std::uint8_t, common::config_record_length> bytes{};
  // The blank after \xF8 ends the hex escape; a digit there would be read as part of it. The text
  // is ten characters long, so it fills bytes 14 to 23 and the longitude follows directly at 24.
  std::string latitude = " 39\xF8 06' N";
  std::copy(latitude.begin(), latitude.end(), bytes.begin() + 14);
  // Only the low byte of each small number is set; the high byte is already zero. Bytes 98 and 99
  // are both 0xFF to show that the number is signed and reads as -1.
  bytes[122] = 2;
  bytes[124] = 24;
  bytes[126] = 9;
  bytes[98] = 0xFF;
  bytes[99] = 0xFF;
  std::string longitude = " 94\xF8 38' W";
  std::copy(longitude.begin(), longitude.end(), bytes.begin() + 24);
  common::write_float(bytes, 100, 2.125f);
  common::write_float(bytes, 104, -0.8f);
  // Eleven characters fill bytes 130 to 140, right up to the control signals at 141.
  std::string prefix = "PREFIX12345";
  std::copy(prefix.begin(), prefix.end(), bytes.begin() + 130);
  common::ConfigRecord record = common::decode_config(bytes);
  EXPECT_EQ(record.receiver_latitude, latitude);
  EXPECT_EQ(record.receiver_longitude, longitude);
  EXPECT_EQ(record.rtty_offset_khz, 2.125f);
  EXPECT_EQ(record.cw_offset_khz, -0.8f);
  EXPECT_EQ(record.set_kind, 2);
  EXPECT_EQ(record.alt_mode, 24);
  EXPECT_EQ(record.time_delay, 9);
  EXPECT_EQ(record.offset_correction, -1);
  EXPECT_EQ(record.tune_prefix, prefix);
  // Zero bytes are kept as characters of the text, neither trimmed nor turned into blanks, which
  // the round trip depends on.
  EXPECT_EQ(record.ctrl_signals, std::string(20, '\0'));

  // After an edit the whole field is rewritten: "DTR" is padded with 17 blanks, so none of the
  // earlier zero bytes remain behind it.
  record.ctrl_signals = "DTR";
  record.alt_mode = 3;
  auto encoded = common::encode_config(record);
  EXPECT_EQ(std::string(encoded.begin() + 141, encoded.end()), "DTR" + std::string(17, ' '));
  EXPECT_EQ(encoded[124], 3);
  EXPECT_EQ(encoded[125], 0);
}

// The buffer ends after byte 19, so set_kind at 122 lies wholly in the part that is filled with
// zeros.
TEST(ConfigRecord, ShortBufferReadsAsZeros) {
  std::vector<std::uint8_t> short_bytes(20, 'x');
  common::ConfigRecord record = common::decode_config(short_bytes);
  EXPECT_EQ(record.bytes[19], 'x');
  EXPECT_EQ(record.bytes[20], 0);
  EXPECT_EQ(record.set_kind, 0);
}

// Two different seeds make the origin of a byte visible. Four two-byte spans, at 12, 116, 122 and
// 128, must stay those of the target; every other byte must come from the source.
TEST(ConfigRecord, CopySharedFieldsKeepsPerSetFields) {
  auto from_bytes = random_bytes<common::config_record_length>(7);
  auto to_bytes = random_bytes<common::config_record_length>(8);
  common::ConfigRecord to = common::decode_config(to_bytes);
  common::copy_shared_fields(common::decode_config(from_bytes), to);
  auto result = common::encode_config(to);
  for (std::size_t offset = 0; offset < result.size(); ++offset) {
    bool per_set = offset == 12 || offset == 13 || offset == 116 || offset == 117 ||
                   offset == 128 || offset == 129 || offset == 122 || offset == 123;
    EXPECT_EQ(result[offset], per_set ? to_bytes[offset] : from_bytes[offset]) << offset;
  }
}

TEST(ReceiverStateRecord, RoundTripAndFields) {
  auto bytes = random_bytes<common::receiver_state_record_length>(3);
  EXPECT_EQ(common::encode_receiver_state(common::decode_receiver_state(bytes)), bytes);

  // This record starts from zero bytes instead of a decoded file, so the encoder alone decides
  // what the fields hold.
  common::ReceiverStateRecord record;
  record.sunspot_number = 104.96f;
  record.station_name = "BBC";
  record.solar_flux_text = "150";
  record.display_mode = 1;
  auto encoded = common::encode_receiver_state(record);
  common::ReceiverStateRecord back = common::decode_receiver_state(encoded);
  EXPECT_EQ(back.sunspot_number, 104.96f);
  // Texts come back at full width: three letters and 22 blanks make 25, so a caller that compares
  // names has to allow for the padding.
  EXPECT_EQ(back.station_name, "BBC" + std::string(22, ' '));
  EXPECT_EQ(std::string(encoded.begin() + 47, encoded.begin() + 50), "150");
  EXPECT_EQ(encoded[113], 1);
  EXPECT_EQ(encoded[114], 0);
}

TEST(ReceiverStateRecord, FieldsAtTheirOffsets) {
  std::array<std::uint8_t, common::receiver_state_record_length> bytes{};
  // The filler makes a misplaced field visible: a span that reaches into a gap between fields
  // picks up a "#".
  bytes.fill('#');
  common::write_float(bytes, 0, 104.96f);
  common::write_text(bytes, 22, 25, "047 6691:  07.04000      ");
  common::write_text(bytes, 47, 3, "150");
  common::write_text(bytes, 62, 10, " 51\xF8 30' N");
  common::write_text(bytes, 72, 10, " 00\xF8 07' W");
  common::write_text(bytes, 82, 25, "BBC WORLD SERVICE        ");
  // Both bytes are set so that both must be read: 1 + 1 * 256 = 257. With a zero high byte, a
  // one-byte read would pass as well.
  bytes[113] = 0x01;
  bytes[114] = 0x01;
  common::ReceiverStateRecord record = common::decode_receiver_state(bytes);
  EXPECT_EQ(record.sunspot_number, 104.96f);
  EXPECT_EQ(record.status_text, "047 6691:  07.04000      ");
  EXPECT_EQ(record.solar_flux_text, "150");
  EXPECT_EQ(record.transmitter_latitude, " 51\xF8 30' N");
  EXPECT_EQ(record.transmitter_longitude, " 00\xF8 07' W");
  EXPECT_EQ(record.station_name, "BBC WORLD SERVICE        ");
  EXPECT_EQ(record.display_mode, 257);
}

TEST(BroadcastRecord, FieldsCoverAll121Bytes) {
  common::BroadcastRecord record;
  record.freq_mhz = "09.41000";
  record.title = "BBC WORLD SERVICE";
  record.start_time = "1000";
  record.end_time = "1100";
  record.days = "1234567";
  record.detail_1 = "0123456789";
  record.detail_2 = "ABCDEFGHIJ";
  // The text has 41 characters and the field 25. It must be cut at "tuni", or it would run over
  // the status at byte 93.
  record.tune_command = "way too long for the tuning command field";
  record.status = "A";
  record.notes = "English";
  auto bytes = common::encode_broadcast(record);
  std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.substr(0, 8), "09.41000");
  // The two times stand side by side, four characters each, so one comparison checks both.
  EXPECT_EQ(text.substr(33, 8), "10001100");
  EXPECT_EQ(text.substr(48, 20), "0123456789ABCDEFGHIJ");
  EXPECT_EQ(text.substr(68, 25), "way too long for the tuni");
  EXPECT_EQ(text.substr(93, 3), "A  ");
  // Reading to the end also checks the total length: 96 + 7 + 18 = 121.
  EXPECT_EQ(text.substr(96), "English" + std::string(18, ' '));
  EXPECT_EQ(common::encode_broadcast(common::decode_broadcast(bytes)), bytes);
}

}  // namespace
