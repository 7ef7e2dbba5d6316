# dbimport from WV on the demo data. Y then S makes SWDB.DAT anew from SW_UPD.DBF (50
# records of 121 bytes) and leaves the configuration alone; Y then D stores the KRV set in
# use (KRVSWDB.DAT is the database just made, KRVCOM.DAT the configuration), brings in
# WVCOM.DAT as COM.DAT, names the set WV in FILENAME.DAT and makes SWDB.DAT from
# WV_UPD.DBF (15 records: the last two of the 17 repeat). Each run asks on row 9 of WV's
# screen, ends with "Enter Command:" there, and WV's menu comes back.
source "$(dirname "$0")/lib.sh"
e2e_init dbimport-from-wv "$1" "$2"
e2e_sample_data
"$E2E_BIN/make_dbf" sw "$E2E_SOURCE/tools/sample_data/sw_upd.txt" "$E2E_DIR/SW_UPD.DBF" >/dev/null
"$E2E_BIN/make_dbf" wv "$E2E_SOURCE/tools/sample_data/wv_upd.txt" "$E2E_DIR/WV_UPD.DBF" >/dev/null
cd "$E2E_DIR"
# The stored WV set's configuration: the demo's, with set_kind 2.
cp COM.DAT WVCOM.DAT
printf '\002' | dd of=WVCOM.DAT bs=1 seek=122 conv=notrunc status=none
mkdir before
cp COM.DAT WVCOM.DAT before/

wv_menu() { e2e_wait_until "$1" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"; }
wv_back() { [[ -z $(e2e_row 9) ]] && e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"; }
size() { stat -c %s "$1"; }
# The text of bytes FROM to FROM + COUNT - 1 of a file.
bytes() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }

# Runs one import: the first question, Y, the second question, then ANSWER.
import() {
  e2e_keys 2
  e2e_wait_until "the first question" e2e_row_has 9 "IMPORT KRV Database? (Y/n)"
  e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU" || e2e_fail "WV's screen not kept"
  [[ $(e2e_colours 9 1) == "37;44" ]] || e2e_fail "question colours $(e2e_colours 9 1)"
  e2e_keys Y
  e2e_wait_until "the second question" e2e_row_has 9 "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"
  e2e_keys "$1"
  # WV redraws at once, so the last line dbimport wrote is read from the pane's output
  # (replayed up to the hand-over to WV); WV's own menu then leaves row 9 blank.
  e2e_wait_until "the WV menu after the import" wv_back
  e2e_replay_handover before/output
  e2e_row_has 9 "Enter Command:" || e2e_fail "dbimport's last line: $(e2e_row 9)"
  [[ $(e2e_colours 9 1) == "37;44" ]] || e2e_fail "last line's colours $(e2e_colours 9 1)"
  e2e_replay_end
  : >before/output
  e2e_row_has 25 "Press 1, 2, 3, 4, N or Q" || e2e_fail "WV's menu not drawn in full"
}

e2e_start WV
tmux_ pipe-pane -o "cat >>'$E2E_DIR/before/output'"
wv_menu "the WV menu"

import S
[[ $(size SWDB.DAT) == $((50 * 121)) ]] || e2e_fail "SWDB.DAT of $(size SWDB.DAT) bytes"
# The first broadcast: frequency, then station name.
[[ $(bytes SWDB.DAT 0 22) == "06.02000RADIO NEDERLAN" ]] || e2e_fail "record 1: $(bytes SWDB.DAT 0 22)"
[[ $(bytes SWDB.DAT 121 5) == "06.02" ]] || e2e_fail "record 2: $(od -c -N 16 -j 121 SWDB.DAT)"
cmp COM.DAT before/COM.DAT || e2e_fail "COM.DAT changed by the S import"
[[ ! -e INDX.DAT && ! -e FILENAME.DAT ]] || e2e_fail "files after S: $(ls)"
cp SWDB.DAT before/SWDB.DAT

import D
cmp KRVSWDB.DAT before/SWDB.DAT || e2e_fail "KRVSWDB.DAT is not the stored database"
cmp KRVCOM.DAT before/COM.DAT || e2e_fail "KRVCOM.DAT is not the stored configuration"
cmp COM.DAT before/WVCOM.DAT || e2e_fail "COM.DAT is not the WV configuration"
[[ ! -e WVCOM.DAT ]] || e2e_fail "WVCOM.DAT still there"
[[ $(od -An -c FILENAME.DAT | tr -s ' ') == " W V " ]] || e2e_fail "FILENAME.DAT: $(od -An -c FILENAME.DAT)"
[[ $(size FILENAME.DAT) == 4 ]] || e2e_fail "FILENAME.DAT of $(size FILENAME.DAT) bytes"
[[ $(size SWDB.DAT) == $((15 * 121)) ]] || e2e_fail "SWDB.DAT of $(size SWDB.DAT) bytes"
[[ $(bytes SWDB.DAT 0 22) == "6.020   RADIO NEDERLAN" ]] || e2e_fail "record 1: $(bytes SWDB.DAT 0 22)"
[[ $(ls | tr '\n' ' ') == "COM.DAT FILENAME.DAT KRVCOM.DAT KRVSWDB.DAT SWDB.DAT SW_UPD.DBF TEMP.DAT WV_UPD.DBF before " ]] ||
  e2e_fail "files after D: $(ls)"

e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
