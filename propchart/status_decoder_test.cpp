/*
 * Checks the decoder against a table of status texts, each with an offset setting and the twelve
 * texts it must give. The one test copies the setting into a fresh configuration record, decodes
 * the text and compares the result with the expected texts as one joined line. The rows run
 * through codes with and without a table entry, the display form on either side of 100 MHz, and CW
 * and RTTY corrections that are applied or refused.
 */
#include "propchart/status_decoder.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// All twelve texts in one line, so that a failing case shows every field at once.
std::string describe(const propchart::ReceiverStatus& s) {
  // The brackets make blanks and empty texts visible: a blank channel prints as channel[   ], a
  // field without a known code as an empty pair such as nb[].
  return "frequency[" + s.frequency + "] nb[" + s.noise_blanker + "] agc[" + s.agc + "] notch[" +
         s.notch + "] ant[" + s.antenna + "] mode[" + s.mode + "] band[" + s.bandwidth + "] vfo[" +
         s.vfo + "] synchro[" + s.synchro + "] scan[" + s.scan + "] channel[" + s.channel +
         "] rf[" + s.rf + "]";
}

struct Correction {
  // Zero switches the correction off whatever the offsets hold; the value 1 switches it on for CW
  // and RTTY.
  std::int16_t offset_correction;
  // Subtracted from the frequency read: 7.04000 MHz less 2.125 kHz is 7.037875, cut to five
  // decimals as 7.03787 and shown as 7.037.87 after a blank.
  float rtty_offset_khz;
  // Added to the frequency read: 15.25000 MHz plus 0.8 kHz is 15.25080, shown as 15.250.80.
  float cw_offset_khz;
};

// The offsets are not zero, so a correction applied despite the switch would show: the CW row at
// 123.4567 MHz would give 123.457.5 instead of 123.456.7.
constexpr Correction correction_off{0, 2.125f, 0.8f};

// When column 11 holds '1', the frequency is the eight characters from there, so 123.45678 loses
// its last digit; otherwise it is the eight characters from column 12.
struct DecodeCase {
  const char* name;
  // Columns:   1-3 channel, 5-9 codes, 11-19 frequency.
  //                   "123 56789 123456789      "
  const char* status_text;
  // An offset of 0.85 kHz acts differently with the frequency: at 15.25 MHz it is added whole and
  // gives 15.250.85, while at 123.4567 MHz it is rounded up to 0.9 kHz and gives 123.457.6.
  Correction correction;
  // Filled by position, and since the members are all strings, a change of their order in
  // ReceiverStatus would still compile and put the texts in other fields.
  propchart::ReceiverStatus expected;
};

// Field order of the expected texts: frequency, noise blanker, AGC, notch, antenna, mode,
// bandwidth, VFO, synchro, scan, channel, RF.
const DecodeCase decode_cases[] = {
    {"blank status",
     "                         ",
     correction_off,
     {"      .  ", "", "", "", "1", "", "", "", "", "", "   ", ""}},
    {"above 100 MHz, ninth digit dropped, correction off",
     "001 2398: 123.45678      ",
     correction_off,
     {"123.456.7", "OFF", "FAST", "ON", "2", "CW", "0.5", "A", "OFF", "YES", "001", "OFF"}},
    {"FM clears bandwidth, AGC and RF",
     "017 69200  09.58000      ",
     correction_off,
     {"09.580.00", "N", "", "OFF", "1", "FM", "", "B", "OFF", "NO", "017", ""}},
    {"codes the receiver does not send",
     "120 5<751  15.25000      ",
     correction_off,
     {"15.250.00", "", "", "", "", "", "", "", "", "", "120", ""}},
    {"characters that are no codes",
     "ABC 8?;=A  15.25000      ",
     correction_off,
     {"15.250.00", "", "", "", "1", "", "", "", "", "", "ABC", ""}},
    {"antenna code ':' is first 1, then 2",
     "099 >8:<>  06.15500      ",
     correction_off,
     {"06.155.00", "W", "FAST", "OFF", "2", "AM", "6.0", "A", "ON", "YES", "099", "PREAMP"}},
    {"CW offset below 100 MHz",
     "002 7;194  15.25000      ",
     {1, 2.125f, 0.8f},
     {"15.250.80", "N", "SLOW", "ON", "1", "CW", "1.8", "B", "ON", "NO", "002", "PREAMP"}},
    {"RTTY offset goes down, blank before one digit",
     "003 0453<  07.04000      ",
     {1, 2.125f, 0.8f},
     {" 7.037.87", "OFF", "OFF", "OFF", "CONV", "RTTY", "4.0", "A", "ON", "NO", "003", "ATTEN"}},
    {"above 100 MHz the offset is whole tenths of a kHz",
     "004 00198 123.4567       ",
     {1, 0, 0.83f},
     {"123.457.5", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "004", "OFF"}},
    {"below 100 MHz the offset is used unchanged",
     "004 00198  15.25000      ",
     {1, 0, 0.83f},
     {"15.250.83", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "004", "OFF"}},
    {"half a tenth below 100 MHz survives the cut",
     "005 00198  15.25000      ",
     {1, 0, 0.85f},
     {"15.250.85", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "005", "OFF"}},
    {"half a tenth above 100 MHz rounds up",
     "005 00198 123.4567       ",
     {1, 0, 0.85f},
     {"123.457.6", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "005", "OFF"}},
    {"half a tenth below 100 MHz needs the tie addend",
     "010 00108  04.02000      ",
     {1, 0.85f, 0},
     {" 4.019.15", "OFF", "OFF", "OFF", "1", "RTTY", "0.5", "A", "OFF", "NO", "010", "OFF"}},
    {"the sum is single precision before the cut",
     "011 00198  03.00000      ",
     {1, 0, 0.8f},
     {" 3.000.80", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "011", "OFF"}},
    {"RTTY down to a whole number above 100 MHz",
     "006 0051  123.0020       ",
     {1, 2.0f, 0},
     {"123.000.0", "OFF", "OFF", "OFF", "CONV", "RTTY", "1.8", "", "", "", "006", "OFF"}},
    {"RTTY down below 1 MHz",
     "007 0051   00.50200      ",
     {1, 2.0f, 0},
     {"  .500.00", "OFF", "OFF", "OFF", "CONV", "RTTY", "1.8", "", "", "", "007", "OFF"}},
    {"LSB is not corrected",
     "008 00020  15.25000      ",
     {1, 2.125f, 0.8f},
     {"15.250.00", "OFF", "OFF", "OFF", "1", "LSB", "2.3", "B", "OFF", "NO", "008", "OFF"}},
    {"an offset that is no number leaves the frequency uncorrected",
     "012 00198  15.25000      ",
     {1, 0, std::numeric_limits<float>::quiet_NaN()},
     {"15.250.00", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "012", "OFF"}},
    {"an infinite RTTY offset leaves the frequency uncorrected",
     "013 00108  04.02000      ",
     {1, std::numeric_limits<float>::infinity(), 0},
     {"04.020.00", "OFF", "OFF", "OFF", "1", "RTTY", "0.5", "A", "OFF", "NO", "013", "OFF"}},
    {"a huge offset leaves the frequency uncorrected",
     "014 00198  15.25000      ",
     {1, 0, 1e30f},
     {"15.250.00", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "014", "OFF"}},
    {"an offset that moves the frequency to where it needs an exponent is not used",
     "015 00108  04.02000      ",
     {1, 2e10f, 0},
     {"04.020.00", "OFF", "OFF", "OFF", "1", "RTTY", "0.5", "A", "OFF", "NO", "015", "OFF"}},
    {"a corrected frequency of four digits of MHz is corrected",
     "018 00198 1234.567       ",
     {1, 0, 0.8f},
     {"1234.56.8", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "018", "OFF"}},
    {"a correction across 1000 MHz is corrected",
     "019 00198  999.9999      ",
     {1, 0, 0.8f},
     {"1000.00.1", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "019", "OFF"}},
    {"a large offset within the display is used",
     "016 00198  15.25000      ",
     {1, 0, 900000.0f},
     {"915.250.0", "OFF", "OFF", "OFF", "1", "CW", "1.8", "A", "OFF", "NO", "016", "OFF"}},
    {"exactly 100 MHz stays as it is",
     "009 00080 100.0000       ",
     correction_off,
     {"100.0000", "OFF", "OFF", "OFF", "1", "USB", "0.5", "B", "OFF", "NO", "009", "OFF"}},
};

TEST(DecodeReceiverStatus, DecodesEveryField) {
  for (const DecodeCase& c : decode_cases) {
    // A new record for each row, so that no setting carries over from the row before.
    common::ConfigRecord config;
    config.offset_correction = c.correction.offset_correction;
    config.rtty_offset_khz = c.correction.rtty_offset_khz;
    config.cw_offset_khz = c.correction.cw_offset_khz;
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row by its
    // name.
    EXPECT_EQ(describe(propchart::decode_receiver_status(c.status_text, config)),
              describe(c.expected))
        << c.name;
  }
}

}  // namespace
