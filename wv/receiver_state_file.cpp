/*
 * Changes fields of TEMP.DAT by reading the whole file, decoding its first record, letting a
 * callback edit it and laying the encoded record back over the same bytes. Both writers at the end
 * go through change_receiver_state and differ only in the field their callback sets. Nothing is
 * kept between calls, so each one starts from what the disk holds.
 */
#include "wv/receiver_state_file.hpp"

#include <cstdint>
#include <vector>

#include "common/receiver_status_code.hpp"
#include "platform/replacing_file.hpp"
#include "wv/receiver_switches.hpp"

namespace wv {
namespace {

using common::receiver_state_file_name;

// The whole file as it stands; an empty text for a missing file.
bool read_whole_file(platform::Disk& disk, std::vector<std::uint8_t>& bytes, std::string& error) {
  // Cleared first, so that a missing file gives an empty vector whatever the caller passed in.
  bytes.clear();
  if (!disk.exists(receiver_state_file_name)) return true;
  platform::ByteFile file = disk.open_bytes(receiver_state_file_name);
  if (!file.is_open()) {
    error = "cannot read TEMP.DAT (" + disk.last_error() + ")";
    return false;
  }
  bytes.resize(static_cast<std::size_t>(file.size()));
  // A short read is a failure: going on would write the unread tail back as zeros.
  if (file.read(0, bytes) != bytes.size()) {
    error = "cannot read TEMP.DAT (" + file.last_error() + ")";
    return false;
  }
  return true;
}

}  // namespace

bool change_receiver_state(platform::Disk& disk, const ReceiverStateChange& change,
                           std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!read_whole_file(disk, bytes, error)) return false;
  common::ReceiverStateRecord record = common::decode_receiver_state(bytes);
  change(record);
  auto encoded = common::encode_receiver_state(record);
  // The vector grows but never shrinks. With a record of 115 bytes, a file of 30 is extended with
  // zeros to 115, while one of 140 keeps its size and its last 25 bytes.
  if (bytes.size() < encoded.size()) bytes.resize(encoded.size());
  std::copy(encoded.begin(), encoded.end(), bytes.begin());
  // The name the directory has for the file (temp.dat stays temp.dat); a new one is upper case.
  std::string name =
      disk.find(receiver_state_file_name).value_or(std::string(receiver_state_file_name));
  platform::ReplacingFile file;
  // The chain stops at the first failure, so a partly written file is never committed.
  bool written = file.open(disk.root() / name) &&
                 file.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()}) &&
                 file.commit();
  if (!written) error = file.error();
  return written;
}

bool write_receiver_status(platform::Disk& disk, const ReceiverSnapshot& snapshot,
                           std::string& error) {
  // Leaving the file alone counts as success, so the caller sees no error while the receiver is
  // silent.
  if (snapshot.link != ReceiverSnapshot::Link::answering ||
      !frequency_in_status_range(snapshot.reading.frequency_hz))
    return true;
  std::string text = common::encode_receiver_status(switches_of(snapshot.reading));
  // Capturing the text by reference is enough, because the callback runs before
  // change_receiver_state returns.
  return change_receiver_state(
      disk, [&](common::ReceiverStateRecord& record) { record.status_text = text; }, error);
}

bool write_station_name(platform::Disk& disk, const std::string& title, std::string& error) {
  return change_receiver_state(
      disk, [&](common::ReceiverStateRecord& record) { record.station_name = title; }, error);
}

}  // namespace wv
