/*
 * Runs decode_input over byte strings and compares the kind, key and consumed count of the first
 * key in each. Complete keys, unknown sequences, paste marks and late answers are decoded with
 * input_paused false, so the bytes alone must settle them. A lone Esc and unfinished sequences are
 * decoded with both values, since there the pause decides. The consumed count matters as much as
 * the kind, because it tells where the next key starts. No state passes between calls, so cases
 * can stand in any order.
 */
#include "platform/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include "platform/console.hpp"

namespace {

using platform::decode_input;
using Kind = platform::DecodedInput::Kind;

// The braces build a two-character string; a literal beginning with NUL, passed as a C string,
// would come out empty.
std::string scan(char code) { return std::string{'\0', code}; }

TEST(KeyDecoder, KeysAndSequences) {
  struct Case {
    std::string bytes;
    std::string key;
    std::size_t consumed;
  };
  // Trailing bytes must stay unread: "Q]" consumes 1 and ESC [ A x consumes 3. Esc before another
  // Esc is a key by itself, since the second byte opens no sequence. The numbers before ~ skip 16,
  // so 15 gives scan code 63 and 17 gives 64.
  const Case cases[] = {
      {"a", "a", 1},
      {"Q]", "Q", 1},
      {"\r", "\r", 1},
      {"\n", "\r", 1},
      {"\x7F", "\b", 1},
      {"\b", "\b", 1},
      {"\t", "\t", 1},
      {"\x1B[A", scan(platform::scan_up), 3},
      {"\x1B[B", scan(platform::scan_down), 3},
      {"\x1B[C", scan(platform::scan_right), 3},
      {"\x1B[D", scan(platform::scan_left), 3},
      {"\x1BOA", scan(platform::scan_up), 3},
      {"\x1B[H", scan(platform::scan_home), 3},
      {"\x1B[F", scan(platform::scan_end), 3},
      {"\x1BOH", scan(platform::scan_home), 3},
      {"\x1BOF", scan(platform::scan_end), 3},
      {"\x1B[1~", scan(platform::scan_home), 4},
      {"\x1B[4~", scan(platform::scan_end), 4},
      {"\x1B[7~", scan(platform::scan_home), 4},
      {"\x1B[8~", scan(platform::scan_end), 4},
      {"\x1B[2~", scan(platform::scan_insert), 4},
      {"\x1B[3~", scan(platform::scan_delete), 4},
      {"\x1B[5~", scan(platform::scan_page_up), 4},
      {"\x1B[6~", scan(platform::scan_page_down), 4},
      {"\x1BOP", scan(59), 3},
      {"\x1BOS", scan(62), 3},
      {"\x1B[11~", scan(59), 5},
      {"\x1B[14~", scan(62), 5},
      {"\x1B[15~", scan(63), 5},
      {"\x1B[17~", scan(64), 5},
      {"\x1B[18~", scan(65), 5},
      {"\x1B[19~", scan(66), 5},
      {"\x1B[20~", scan(67), 5},
      {"\x1B[21~", scan(68), 5},
      {"\x1B[[A", scan(59), 4},
      {"\x1B[[E", scan(63), 4},
      {"\x1B[Ax", scan(platform::scan_up), 3},
      {"\x1Bx", "\x1B", 1},
      {"\x1B\x1B[A", "\x1B", 1},
      {"\xC3\xA9", "\x82", 2},
      {"\xC2\xB0", "\xF8", 2},
  };
  for (const Case& c : cases) {
    auto decoded = decode_input(c.bytes, false);
    EXPECT_EQ(decoded.kind, Kind::key) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.key, c.key) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.consumed, c.consumed) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  struct Case {
    std::string bytes;
    std::size_t consumed;
  };
  // A count that stops short leaves the next key whole: in ESC [ 1 2 ESC [ A the first 4 bytes go
  // and the second Esc starts the Up key. The last case has 2 + 300 bytes without a final byte,
  // past the limit of 256, so it is dropped without waiting for a pause.
  const Case cases[] = {
      {"\x1B[1;5A", 6},  // Ctrl+Up
      {"\x1B[Z", 3},     // Shift+Tab
      {"\x1B[23~x", 5},  // F11
      {"\x1B[99~", 5},     {"\x1BOx", 3},
      {"\x1B[[Z", 4},      {"\x1B[12\x1B[A", 4},  // broken off by the next sequence
      {"\x1BO\x1B[A", 2},                         // the same, leaving the Esc of the next key
      {"\x1B[[\x1B[A", 3},                        // the same
      {"\x1BO\r", 2},                             // the same, leaving Enter
      {"\xE2\x82\xAC", 3},                        // the euro sign has no code page 437 byte
      {"\x80", 1},         {std::string("\x1B[") + std::string(300, '1'), 302},
  };
  for (const Case& c : cases) {
    auto decoded = decode_input(c.bytes, false);
    EXPECT_EQ(decoded.kind, Kind::dropped) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.consumed, c.consumed) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, PasteMarksAreNoKeys) {
  struct Case {
    std::string bytes;
    Kind kind;
    std::size_t consumed;
  };
  // 202 is no paste mark and has no entry in the table of ~ keys, so it is dropped; ESC [ 20 could
  // still become 200, 201 or F9, so nothing is consumed.
  const Case cases[] = {
      {"\x1B[200~abc", Kind::paste_begins, 6},
      {"\x1B[201~q", Kind::paste_ends, 6},
      {"\x1B[202~", Kind::dropped, 6},
      {"\x1B[20", Kind::need_more, 0},
  };
  for (const Case& c : cases) {
    auto decoded = decode_input(c.bytes, false);
    EXPECT_EQ(decoded.kind, c.kind) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.consumed, c.consumed) << testing::PrintToString(c.bytes);
    EXPECT_TRUE(decoded.key.empty()) << testing::PrintToString(c.bytes);
  }
}

// Answers of a terminal that come after the wait for them ended are no keys: each is
// dropped whole, and the key after it is read as it is.
TEST(KeyDecoder, LateAnswersAreDroppedWhole) {
  const std::string answers[] = {
      "\x1B_Gi=31;OK\x1B\\",
      "\x1B_Gi=31;ENOTSUPPORTED:no graphics\x1B\\",
      "\x1B[?63;1;2;4;6;9;15;16;22;28c",
      "\x1B[?62;1;2;4;6;9;15;16;17;18;21;22;28;29;42;44c",
      "\x1B[6;20;10t",
      "\x1B[4;500;800t",
  };
  for (const std::string& answer : answers) {
    // Cuts run from the lone Esc to one byte short of the end, so an answer arriving in pieces is
    // never taken for a key.
    for (std::size_t cut = 1; cut < answer.size(); ++cut) {
      EXPECT_EQ(decode_input(answer.substr(0, cut), false).kind, Kind::need_more)
          << testing::PrintToString(answer) << " cut at " << cut;
    }
    // The added "a" shows that the drop ends exactly at the answer. The result owns its key as a
    // std::string, so it outlives this temporary.
    auto decoded = decode_input(answer + "a", false);
    EXPECT_EQ(decoded.kind, Kind::dropped) << testing::PrintToString(answer);
    EXPECT_EQ(decoded.consumed, answer.size()) << testing::PrintToString(answer);
  }
  // An answer that runs on past any terminal's is dropped as it comes, never kept whole.
  std::string endless = "\x1B_G" + std::string(1000, 'A');
  // 1003 bytes with no terminator exceed the limit of 256, so all go at once even without a pause.
  auto decoded = decode_input(endless, false);
  EXPECT_EQ(decoded.kind, Kind::dropped);
  EXPECT_EQ(decoded.consumed, endless.size());
}

TEST(KeyDecoder, LoneEscWaitsForThePause) {
  EXPECT_EQ(decode_input("\x1B", false).kind, Kind::need_more);
  auto lone = decode_input("\x1B", true);
  EXPECT_EQ(lone.kind, Kind::key);
  EXPECT_EQ(lone.key, "\x1B");
  EXPECT_EQ(lone.consumed, 1u);
}

TEST(KeyDecoder, UnfinishedSequences) {
  // The last one ends in the Esc of its terminator: without the backslash that follows, the
  // command is still open.
  const std::string unfinished[] = {"\x1B[",  "\x1BO", "\x1B[1",           "\x1B[15",
                                    "\x1B[[", "\xC3",  "\x1B_Gi=31;OK\x1B"};
  for (const std::string& bytes : unfinished) {
    EXPECT_EQ(decode_input(bytes, false).kind, Kind::need_more) << testing::PrintToString(bytes);
    auto paused = decode_input(bytes, true);
    EXPECT_EQ(paused.kind, Kind::dropped) << testing::PrintToString(bytes);
    EXPECT_EQ(paused.consumed, bytes.size()) << testing::PrintToString(bytes);
  }
}

}  // namespace
