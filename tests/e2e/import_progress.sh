# A long import shows its progress as it goes: while the records are written, row 9's
# spinner and "# Records: N" reach the terminal several times, not only at the end.
source "$(dirname "$0")/lib.sh"
e2e_init import-progress "$1" "$2"
e2e_sample_data
cd "$E2E_DIR"
# The demo's broadcasts repeated 12,000 times: 600,000 records (72 MB), some tenths of a
# second even on a fast machine.
import_rows=12000
{
  grep -v '^[A-Z][A-Z ]*|' "$E2E_SOURCE/tools/sample_data/sw_upd.txt"
  grep '^COUNTRY|' "$E2E_SOURCE/tools/sample_data/sw_upd.txt"
  rows=$(grep '^[A-Z][A-Z ]*|' "$E2E_SOURCE/tools/sample_data/sw_upd.txt" | grep -v '^COUNTRY|')
  for ((i = 0; i < import_rows; i++)); do echo "$rows"; done
} >rows.txt
"$E2E_BIN/make_dbf" sw rows.txt SW_UPD.DBF >/dev/null || e2e_fail "no SW_UPD.DBF"

e2e_start dbimport
e2e_wait_until "the first question" e2e_row_has 9 "IMPORT KRV Database? (Y/n)"
e2e_keys Y
e2e_wait_until "the second question" e2e_row_has 9 "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"
question_frame=$(e2e_frame)
tmux_ pipe-pane -o "cat >>'$E2E_DIR/output'"
e2e_keys S
# Seen on the screen while the import still runs.
e2e_wait_until "the record count" e2e_row_has 9 "# Records:"
e2e_wait_until "the end of the import" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
# Every flush ends with its frame mark: the import's frames are those from the second
# question to the hand-over to WV (frame 0).
frames=$(grep -a -o $'\e\\]2;frame [0-9]*\a' output | tr -d '\a' | sed 's/.*frame //' |
  awk -v after="$question_frame" '$1 == 0 { exit } $1 > after { n++ } END { print n + 0 }')
((frames >= 3)) || e2e_fail "only $frames frames while importing"
echo "$frames frames during the import" >&2
size=$(stat -c %s SWDB.DAT)
((size == 600000 * 121)) || e2e_fail "SWDB.DAT of $size bytes"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
echo "passed"
