/*
 * Turns dBASE update files into 121-byte broadcast records, or merely reads them through. Each job
 * opens its file with open_dbf and pulls records from next_record, which hands out pointers into a
 * shared block. The conversions fill one output buffer that is reused for every record, so each
 * field must be written again or deliberately carried over. put_tune has to run before
 * mode_letter, which edits the command that put_tune has just built. The prefix must have at least
 * 11 characters.
 */
#pragma once
// The yardstick of dbimport_benchmark: the two update-file conversions written the plain C
// way, straight from the file's bytes to the output's bytes with stdio, memcpy and fixed
// arrays. They follow the conversion rules for well-formed files (times of four digits),
// which is what the benchmark generates; the benchmark checks that they write the very
// bytes dbimport writes. Also the floor: reading the records and nothing else.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace plain_c {

constexpr int out_length = 121;
constexpr std::size_t block_bytes = 1 << 16;

// block_first is the number of the first record in the block and next that of the record to hand
// out. All three counters start at 0, so the first call of next_record finds the block used up and
// reads.
struct Dbf {
  std::FILE* file;
  long count, header_length, record_length;
  std::vector<unsigned char> block;
  long block_first = 0, block_records = 0, next = 0;
};

inline bool open_dbf(Dbf& dbf, const char* path) {
  dbf.file = std::fopen(path, "rb");
  if (dbf.file == nullptr) return false;
  unsigned char h[12];
  if (std::fread(h, 1, 12, dbf.file) != 12) return false;
  // The header's numbers are little-endian. The top byte is made unsigned first, as shifting it by
  // 24 could reach the sign bit of an int.
  dbf.count = static_cast<long>(h[4] | h[5] << 8 | h[6] << 16 | static_cast<unsigned>(h[7]) << 24);
  dbf.header_length = h[8] | h[9] << 8;
  dbf.record_length = h[10] | h[11] << 8;
  // Rounded down to whole records, so none straddles two reads: a length of 400 gives 163 records,
  // 65200 bytes. A 16-bit length is at most 65535, so one record always fits.
  dbf.block.resize(block_bytes / static_cast<std::size_t>(dbf.record_length) *
                   static_cast<std::size_t>(dbf.record_length));
  std::fseek(dbf.file, dbf.header_length, SEEK_SET);
  return true;
}

// The next record, its deletion flag at offset 0; nullptr at the end.
inline const unsigned char* next_record(Dbf& dbf) {
  if (dbf.next >= dbf.count) return nullptr;
  if (dbf.next >= dbf.block_first + dbf.block_records) {
    std::size_t got = std::fread(dbf.block.data(), 1, dbf.block.size(), dbf.file);
    dbf.block_first = dbf.next;
    // The division drops a partial record at the end of the file; a file shorter than its header's
    // count thus ends early with nullptr.
    dbf.block_records = static_cast<long>(got / static_cast<std::size_t>(dbf.record_length));
    if (dbf.block_records == 0) return nullptr;
  }
  // The pointer holds only until a later call refills the block.
  long at = (dbf.next++ - dbf.block_first) * dbf.record_length;
  return dbf.block.data() + at;
}

// Cuts or pads with blanks to exactly width bytes and writes no terminating zero.
inline void put(unsigned char* out, int width, const char* text, int length) {
  if (length > width) length = width;
  std::memcpy(out, text, static_cast<std::size_t>(length));
  std::memset(out + length, ' ', static_cast<std::size_t>(width - length));
}

inline bool time_ok(unsigned char c) { return c >= '0' && c <= '2'; }

inline unsigned char upper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Characters 12 to 25 of the tuning command (the frequency, "*mHz", blanks) after the
// 11-character prefix, with the rule that two blanks after the prefix become blank and 0.
inline void put_tune(unsigned char* out, const char* prefix, const char* frequency, int length) {
  char command[48];
  int n = 0;
  std::memcpy(command, prefix, 11);
  n = 11;
  std::memcpy(command + n, frequency, static_cast<std::size_t>(length));
  n += length;
  std::memcpy(command + n, "*mHz", 4);
  n += 4;
  put(out + 68, 25, command, n);
  // Corrected before the copy below, so the command and freq_mhz show the same frequency.
  if (out[68 + 11] == ' ' && out[68 + 12] == ' ') out[68 + 12] = '0';
  std::memcpy(out, out + 68 + 11, 8);  // freq_mhz
}

inline void mode_letter(unsigned char* command, unsigned char letter) {
  bool upper = letter == 'U' || letter == 'u', lower = letter == 'L' || letter == 'l';
  if (!upper && !lower) return;
  // With the prefix "@@TUNE6<F1=", U turns "6<" into "4;" and L turns it into "43"; other letters
  // leave it alone. put_tune writes the prefix afresh for each frequency, so no change carries
  // over to the next.
  unsigned char& pair = command[6];
  unsigned char& filter = command[7];
  if (pair == '2')
    pair = '0';
  else if (pair == '6')
    pair = '4';
  else if (pair == ':')
    pair = '8';
  if (upper && filter == '<') filter = ';';
  if (lower) {
    const char* from = "89:;<";
    const char* to = "01233";
    const char* found = std::strchr(from, filter);
    // strchr also matches the terminating zero of the list, hence the test for a zero filter.
    if (filter != 0 && found != nullptr) filter = static_cast<unsigned char>(to[found - from]);
  }
}

inline int two_digits(const unsigned char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

inline void four_digits(unsigned char* out, int value) {
  out[0] = static_cast<unsigned char>('0' + value / 1000);
  out[1] = static_cast<unsigned char>('0' + value / 100 % 10);
  out[2] = static_cast<unsigned char>('0' + value / 10 % 10);
  out[3] = static_cast<unsigned char>('0' + value % 10);
}

// SW_UPD.DBF to SWDB.DAT; the number of records written, -1 when a file fails.
inline long convert_sw(const char* dbf_path, const char* out_path, const char* prefix) {
  Dbf dbf;
  if (!open_dbf(dbf, dbf_path)) return -1;
  std::FILE* out_file = std::fopen(out_path, "wb");
  if (out_file == nullptr) return -1;
  long written = 0;
  unsigned char out[out_length];
  while (const unsigned char* r = next_record(dbf)) {
    if (!time_ok(r[53]) || !time_ok(r[57])) continue;
    char text[32];
    std::memcpy(text, r + 27, 14);
    // 14 + 2 + 9 characters fill the 25 of the field exactly.
    std::memcpy(text + 14, " ,", 2);
    std::memcpy(text + 16, r + 1, 9);
    put(out + 8, 25, text, 25);
    bool english = upper(r[61]) == 'E' && upper(r[62]) == 'N' && upper(r[63]) == 'G';
    if (english) {
      put(out + 96, 25, reinterpret_cast<const char*>(r + 312), 25);
    } else {
      std::memcpy(text, r + 61, 10);
      std::memcpy(text + 10, "; ", 2);
      std::memcpy(text + 12, r + 312, 13);
      put(out + 96, 25, text, 25);
    }
    put(out + 93, 3, "A", 1);
    put(out + 41, 7, reinterpret_cast<const char*>(r + 344), 6);
    std::memcpy(out + 48, r + 284, 20);
    // Ten slots of 7 bytes, of which 5 are read. The first slot without a nonzero number ends the
    // record, even if later ones are filled.
    for (int i = 0; i < 10; ++i) {
      char f[8];
      int n = 0;
      const unsigned char* field = r + 74 + 7 * i;
      bool dotted = field[0] == '.';
      for (int k = 0; k < 5; ++k) {
        if (!(dotted && field[k] == '.')) f[n++] = static_cast<char>(field[k]);
      }
      // Scans as a number parser would: blanks are skipped, one sign may lead, one point is
      // allowed and anything else ends the number.
      bool nonzero = false, point = false, sign_allowed = true;
      for (int k = 0; k < n; ++k) {
        char c = f[k];
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && sign_allowed) {
          sign_allowed = false;
          continue;
        }
        sign_allowed = false;
        if (c >= '1' && c <= '9')
          nonzero = true;
        else if (c == '.' && !point)
          point = true;
        else if (c != '0')
          break;
      }
      if (!nonzero) break;
      char mhz[12];
      // "15205" becomes "15.20500": two characters, the point, the rest and two zeros.
      int m = n < 2 ? n : 2;
      std::memcpy(mhz, f, static_cast<std::size_t>(m));
      mhz[m++] = '.';
      for (int k = 2; k < n; ++k) mhz[m++] = f[k];
      mhz[m++] = '0';
      mhz[m++] = '0';
      put_tune(out, prefix, mhz, m);
      mode_letter(out + 68, r[144 + i]);
      // Hourly segments.
      int hour = two_digits(r + 53);
      int end_hour = two_digits(r + 57);
      if (end_hour > 24) end_hour = 1;
      int end_value = end_hour * 100 + two_digits(r + 59);
      // Midnight as an end counts as 2400, so that 2300 to 0000 meets its cut at 2400 and stays
      // one segment.
      if (end_value == 0) end_value = 2400;
      std::memcpy(out + 33, r + 53, 4);
      // Cuts at each full hour: 1030 to 1230 gives 1030-1100, 1100-1200 and 1200-1230. A distance
      // of 100 or more also means going on, which carries 2330 to 0100 past midnight as 2330-0000
      // and 0000-0100.
      for (int segment = 1;; ++segment) {
        int next_hour = hour + 1 > 24 ? 1 : hour + 1;
        int cut = next_hour * 100;
        bool more = std::abs(end_value - cut) >= 100 || end_value > cut;
        if (more) {
          four_digits(out + 37, cut == 2400 ? 0 : cut);
        } else {
          std::memcpy(out + 37, r + 57, 4);
          if (std::memcmp(out + 37, "2400", 4) == 0) std::memcpy(out + 37, "0000", 4);
        }
        std::fwrite(out, 1, out_length, out_file);
        ++written;
        // The limit of 25 segments ends the loop even for an end time that the cuts never meet.
        if (!more || segment == 25) break;
        std::memcpy(out + 33, out + 37, 4);
        hour = next_hour;
      }
    }
  }
  std::fclose(dbf.file);
  // fclose still has buffered records to flush, so its failure turns the count into -1.
  return std::fclose(out_file) == 0 ? written : -1;
}

// FNV-1a over bytes 0-36, 48-67 and 96-120. These must stay the ranges of same_compared, or equal
// records could land in different buckets and both be written.
inline std::uint64_t compared_hash(const unsigned char* record) {
  std::uint64_t hash = 14695981039346656037ull;
  for (int i = 0; i < out_length; ++i) {
    if (i == 37) i = 48;
    if (i == 68) i = 96;
    hash = (hash ^ record[i]) * 1099511628211ull;
  }
  return hash;
}

inline bool same_compared(const unsigned char* a, const unsigned char* b) {
  return std::memcmp(a, b, 37) == 0 && std::memcmp(a + 48, b + 48, 20) == 0 &&
         std::memcmp(a + 96, b + 96, 25) == 0;
}

// WV_UPD.DBF to SWDB.DAT without duplicates: the records written are kept in memory, with
// a chained hash table over them.
inline long convert_wv(const char* dbf_path, const char* out_path, const char* prefix) {
  Dbf dbf;
  if (!open_dbf(dbf, dbf_path)) return -1;
  std::FILE* out_file = std::fopen(out_path, "wb");
  if (out_file == nullptr) return -1;
  // A power of two, so that a mask picks the bucket, and at least twice the record count: 300,000
  // records get 1,048,576 buckets.
  std::size_t buckets = 1;
  while (buckets < 2 * static_cast<std::size_t>(dbf.count)) buckets *= 2;
  // head holds the newest record number of each bucket, chain the one before it in the same
  // bucket; -1 ends the list.
  std::vector<long> head(buckets, -1), chain;
  std::vector<unsigned char> kept;
  chain.reserve(static_cast<std::size_t>(dbf.count));
  kept.reserve(static_cast<std::size_t>(dbf.count) * out_length);
  static const char* const days[][2] = {
      {"MONDAY", "Mon"}, {"TUESDAY", "Tue"},  {"WEDNESDAY", "Wed"}, {"THURSDAY", "Thu"},
      {"FRIDAY", "Fri"}, {"SATURDAY", "Sat"}, {"SUNDAY", "Sun"}};
  long written = 0;
  unsigned char out[out_length];
  while (const unsigned char* r = next_record(dbf)) {
    if (!time_ok(r[71])) continue;
    char day[12];
    int first = 0, last = 10;
    while (first < 10 && r[112 + first] == ' ') ++first;
    while (last > first && r[112 + last - 1] == ' ') --last;
    int n = 0;
    for (int k = first; k < last; ++k) day[n++] = static_cast<char>(upper(r[112 + k]));
    day[n] = 0;
    for (const auto& name : days) {
      if (static_cast<int>(std::strlen(name[0])) == n &&
          std::memcmp(day, name[0], static_cast<std::size_t>(n)) == 0) {
        // Copies the terminating zero too. With n at 3 no later full name can match; a day that is
        // not in the table stays as it is, in capitals.
        std::memcpy(day, name[1], 4);
        n = 3;
      }
    }
    std::memcpy(out + 33, r + 71, 4);
    std::memset(out + 37, ' ', 4);
    put(out + 93, 3, "A", 1);
    put(out + 41, 7, day, n);
    char text[40];
    std::memcpy(text, r + 43, 20);
    std::memcpy(text + 20, ", ", 2);
    std::memcpy(text + 22, day, static_cast<std::size_t>(n));
    // 20 + 2 + 3 characters just fit, so a shortened day is kept whole. It counts in the duplicate
    // check through this field, as the days field itself is not compared.
    put(out + 8, 25, text, 22 + n);
    first = 0;
    last = 20;
    while (first < 20 && r[1 + first] == ' ') ++first;
    while (last > first && r[1 + last - 1] == ' ') --last;
    put(out + 96, 25, reinterpret_cast<const char*>(r + 1 + first), last - first);
    std::memcpy(out + 48, r + 76, 20);
    char frequency[8];
    for (int k = 0; k < 8; ++k) frequency[k] = static_cast<char>(upper(r[122 + k]));
    put_tune(out, prefix, frequency, 8);

    std::uint64_t hash = compared_hash(out);
    std::size_t bucket = hash & (buckets - 1);
    bool duplicate = false;
    // Different records can share a bucket, so the bytes decide and not the hash.
    for (long at = head[bucket]; at >= 0 && !duplicate; at = chain[static_cast<std::size_t>(at)]) {
      duplicate = same_compared(out, kept.data() + at * out_length);
    }
    if (duplicate) continue;
    // The old head must be saved before it is replaced. chain, kept and written grow together,
    // which makes the record number the index into both.
    chain.push_back(head[bucket]);
    head[bucket] = written;
    kept.insert(kept.end(), out, out + out_length);
    std::fwrite(out, 1, out_length, out_file);
    ++written;
  }
  std::fclose(dbf.file);
  return std::fclose(out_file) == 0 ? written : -1;
}

// Reads every record and adds up one byte of each, so that nothing can be left out.
inline long read_records(const char* dbf_path) {
  // Uses the same open and block reading as the conversions, so their times contain this cost as
  // well.
  Dbf dbf;
  if (!open_dbf(dbf, dbf_path)) return -1;
  long sum = 0;
  while (const unsigned char* r = next_record(dbf)) sum += r[1];
  std::fclose(dbf.file);
  return sum;
}

}  // namespace plain_c
