/*
 * Reads and writes fixed-length records and plain byte ranges by offset on an open descriptor.
 * Each file object owns its descriptor: a move hands it over, and the destructor or an assignment
 * closes it. Checks on the arguments come before any system call, and most failures leave a text
 * in reason_. Both record writes go through write_or_undo, which needs the old bytes before it
 * changes the file.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/disk.hpp"
#include "platform/disk_checks.hpp"
#include "platform/system_io.hpp"

namespace platform {
namespace {

// Writes the bytes at the offset; a write that fails part way (a full disk) is undone: the
// old bytes it covered go back and the file is cut to its old size.
bool write_or_undo(int descriptor, std::span<const std::uint8_t> bytes, std::int64_t offset,
                   const FailureReason& reason) {
  struct stat before {};
  std::vector<std::uint8_t> old_bytes(bytes.size());
  // Stays -1 when the status call fails, so one test below covers both that and a failed read.
  ssize_t old_length = -1;
  if (file_status(descriptor, before)) {
    old_length = read_at(descriptor, old_bytes.data(), old_bytes.size(), offset);
  }
  if (old_length < 0) {
    reason.note(errno_text("write"));
    return false;
  }
  if (!write_all_at(descriptor, bytes.data(), bytes.size(), offset)) {
    // Noted before the undo, whose own calls can change errno.
    reason.note(errno_text("write"));
    // The failure is reported either way; undoing it is all that is left to try.
    write_all_at(descriptor, old_bytes.data(), static_cast<std::size_t>(old_length), offset);
    // Removes what the write added past the old end. With a 300-byte file and 128 bytes written at
    // offset 256, 44 old bytes go back and the file is cut to 300.
    truncate_file(descriptor, before.st_size);
    return false;
  }
  return true;
}

}  // namespace

void FailureReason::note(std::string text) const {
  // Copied before the move below empties the text; the second place is optional.
  if (disk_text_) *disk_text_ = text;
  text_ = std::move(text);
}

RecordFile::RecordFile(int descriptor, int record_length, int write_refusal)
    : descriptor_(descriptor), record_length_(record_length), write_refusal_(write_refusal) {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : descriptor_(other.descriptor_),
      record_length_(other.record_length_),
      write_refusal_(other.write_refusal_),
      reason_(std::move(other.reason_)) {
  // Gives up the descriptor, so that the other object's destructor cannot close the one now owned
  // here.
  other.descriptor_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Without this test, assigning a file to itself would close the descriptor it is about to keep.
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
    record_length_ = other.record_length_;
    write_refusal_ = other.write_refusal_;
    reason_ = std::move(other.reason_);
    other.descriptor_ = -1;
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() { close_descriptor(descriptor_); }

bool RecordFile::sync() {
  if (!is_open() || !sync_file(descriptor_)) {
    reason_.note(errno_text("sync"));
    return false;
  }
  return true;
}

// A file opened for reading only says why it may not be written, in the words of the
// open that refused it, rather than the bad descriptor that the write would report.
bool RecordFile::refuses_write() const {
  // Zero means no refusal; another value is the errno that strerror puts into words.
  if (write_refusal_ == 0) return false;
  reason_.note(std::string("write: ") + std::strerror(write_refusal_));
  return true;
}

bool RecordFile::read(std::int64_t record, std::vector<std::uint8_t>& bytes) const {
  if (!is_open() || record < 1) {
    reason_.note("record file not open or bad record number");
    return false;
  }
  // Starts as zeros, so a record that the file's end cuts short, or one past the end, reads as
  // zeros in its missing part and still succeeds.
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(record_length_), 0);
  // Records count from 1: record 3 of length 128 starts at byte 256.
  if (read_at(descriptor_, buffer.data(), buffer.size(), (record - 1) * record_length_) < 0) {
    reason_.note(errno_text("read"));
    return false;
  }
  // Only a successful read replaces the caller's bytes.
  bytes = std::move(buffer);
  return true;
}

bool RecordFile::write(std::int64_t record, std::span<const std::uint8_t> bytes) {
  // The length has to match exactly, since a longer write would run into the next record.
  if (!is_open() || record < 1 || bytes.size() != static_cast<std::size_t>(record_length_)) {
    reason_.note("record file not open, bad record number or record length");
    return false;
  }
  if (refuses_write()) return false;
  return write_or_undo(descriptor_, bytes, (record - 1) * record_length_, reason_);
}

// Writes neighbouring records as one block, so a failure part way undoes the whole run and not
// just the last record.
bool RecordFile::write_run(std::int64_t first_record, std::span<const std::uint8_t> bytes) {
  auto length = static_cast<std::size_t>(record_length_);
  // A zero length is ruled out before the remainder is taken, which would otherwise divide by
  // zero.
  if (!is_open() || first_record < 1 || length == 0 || bytes.empty() ||
      bytes.size() % length != 0) {
    reason_.note("record file not open, bad record number or not whole records");
    return false;
  }
  if (refuses_write()) return false;
  return write_or_undo(descriptor_, bytes, (first_record - 1) * record_length_, reason_);
}

ByteFile::ByteFile(int descriptor) : descriptor_(descriptor) {}

ByteFile::ByteFile(ByteFile&& other) noexcept
    : descriptor_(other.descriptor_), reason_(std::move(other.reason_)) {
  other.descriptor_ = -1;
}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
    reason_ = std::move(other.reason_);
    other.descriptor_ = -1;
  }
  return *this;
}

ByteFile::~ByteFile() { close(); }

void ByteFile::close() { close_descriptor(descriptor_); }

std::size_t ByteFile::read(std::int64_t offset, std::span<std::uint8_t> out) const {
  // Cleared first, so whatever the read does not fill is zero, also when the call returns early.
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (!is_open() || offset < 0) return 0;
  ssize_t got = read_at(descriptor_, out.data(), out.size(), offset);
  if (got < 0) {
    reason_.note(errno_text("read"));
    // A failed read may have filled part of the buffer, so it is cleared again.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return 0;
  }
  return static_cast<std::size_t>(got);
}

// Gives 0 for a closed file or a failed status call as well as for an empty file, and notes no
// reason.
std::int64_t ByteFile::size() const {
  struct stat info {};
  if (!is_open() || !file_status(descriptor_, info)) return 0;
  return info.st_size;
}

}  // namespace platform
