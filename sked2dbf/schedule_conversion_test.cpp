// The schedule read a piece at a time: wherever the pieces are cut, through a line, a line
// end, the byte order mark or the DOS end mark, the records, counts and problems are
// those of the whole file read at once.
#include "sked2dbf/schedule_conversion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sked2dbf::LineProblem;
using sked2dbf::ScheduleConversion;
using sked2dbf::ScheduleReader;
using sked2dbf::TextEncoding;

struct Outcome {
  ScheduleConversion conversion;
  std::vector<std::string> problems;  // "LINE: REASON"
};

Outcome read_in_pieces(std::string_view bytes, std::size_t piece) {
  Outcome outcome;
  ScheduleReader reader(TextEncoding::detect, {}, [&outcome](const LineProblem& problem) {
    outcome.problems.push_back(std::to_string(problem.line) + ": " + problem.reason);
  });
  for (std::size_t at = 0; at < bytes.size() && reader.take(bytes.substr(at, piece)); at += piece) {
  }
  outcome.conversion = reader.finish();
  return outcome;
}

std::vector<std::string> record_texts(const ScheduleConversion& conversion) {
  std::vector<std::string> texts;
  for (const sked2dbf::MergedBroadcast& record : conversion.records) texts.push_back(record.text);
  return texts;
}

TEST(ScheduleConversion, PiecesCutAnywhereReadAsTheWholeFile) {
  const std::string schedule =
      "\xEF\xBB\xBFkHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
      "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
      "\r\n"
      "7295;2300-0100;Tu-Sa;RUS;\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE;R;Eu;Moskva;1;;\n"
      "9895;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
      "6020;2500-2600;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
      "16.4;0000-2400;;NOR;Noviken;-CW;Eu;;1;;\r\n"
      "9650;1800-1900;1245;CHN;China Ocean Radio;M;SEA;Kashi;1;;\x1A";
  Outcome whole = read_in_pieces(schedule, schedule.size());
  ASSERT_EQ(whole.conversion.failure, "");
  EXPECT_EQ(whole.conversion.encoding, TextEncoding::utf8);
  EXPECT_EQ(whole.conversion.counts.lines_read, 6u);
  EXPECT_EQ(whole.conversion.counts.unreadable, 1u);
  EXPECT_EQ(whole.conversion.counts.out_of_range, 1u);
  EXPECT_EQ(whole.problems, std::vector<std::string>{"6: bad time \"2500-2600\""});
  std::vector<std::string> records = record_texts(whole.conversion);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], "1830\n1925\n\nHOL\nRadio Lage Landen\nE\nAf\nFlevoland\n6020\n9895\n");
  EXPECT_EQ(records[3], "1800\n1900\n1245\nCHN\nChina Ocean Radio\nM\nSEA\nKashi\n9650\n");
  for (std::size_t piece : {1, 2, 3, 5, 64}) {
    SCOPED_TRACE(piece);
    Outcome pieces = read_in_pieces(schedule, piece);
    EXPECT_EQ(pieces.conversion.failure, "");
    EXPECT_EQ(record_texts(pieces.conversion), records);
    EXPECT_EQ(pieces.problems, whole.problems);
    EXPECT_EQ(pieces.conversion.counts.lines_read, 6u);
    EXPECT_EQ(pieces.conversion.encoding, TextEncoding::utf8);
  }
}

// A file that is no schedule is refused in pieces as it is whole; a file without line ends
// is refused as binary as soon as a piece shows a control character.
TEST(ScheduleConversion, PiecesRefuseWhatTheWholeFileRefuses) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file is empty"},
      {" \r\n\t\r\n\x1A", "the file is empty"},
      {std::string("PK\x03\x04\0\0binary", 12), "binary data, not a schedule"},
      {"\r\nkHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n",
       "line 1 is not a schedule's header (kHz;Time(UTC);Days;ITU;Station;...): 1 column, not 11"},
      {"kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n\r\n",
       "the schedule has a header but no broadcast lines"},
  };
  for (const auto& [schedule, failure] : cases) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{4}, schedule.size() + 1}) {
      EXPECT_EQ(read_in_pieces(schedule, piece).conversion.failure, failure)
          << piece << " " << schedule;
    }
  }
  ScheduleReader reader(TextEncoding::detect, {}, {});
  EXPECT_TRUE(reader.take("kHz;Time(UTC)"));
  EXPECT_FALSE(reader.take(std::string("\0\0\0\0", 4)));
  EXPECT_EQ(reader.finish().failure, "binary data, not a schedule");
}

// Windows-1252 is found wherever the byte that is no UTF-8 stands.
TEST(ScheduleConversion, EncodingOfTheWholeFileInPieces) {
  const std::string schedule =
      "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
      "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
      "15240;1330-1400;SaSu;S;Radio \xD6stersj\xF6;E;Eu;H\xF6rby;1;;\r\n";
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, schedule.size()}) {
    EXPECT_EQ(read_in_pieces(schedule, piece).conversion.encoding, TextEncoding::windows_1252);
  }
}

}  // namespace
