# A broadcast schedule all the way to WV's "on now" screen: sked2dbf writes SW_UPD.DBF
# from the sample schedule, dbimport's S import (from WV's menu) makes SWDB.DAT of it, and
# N shows what is on the air at SUITE_NOW; Esc goes back to the menu.
source "$(dirname "$0")/lib.sh"
e2e_init schedule-on-now "$1" "$2"
e2e_sample_data
cd "$E2E_DIR"
export SUITE_NOW=2026-12-30T18:40
"$E2E_BIN/sked2dbf" "$E2E_SOURCE/tools/sample_data/sample_sked.csv" >summary ||
  e2e_fail "sked2dbf: $(cat summary)"
grep -q "28 lines read, 22 records written to SW_UPD.DBF, 3 lines skipped" summary ||
  e2e_fail "summary: $(cat summary)"

wv_menu() { e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU" && [[ -z $(e2e_row 9) ]]; }

e2e_start "SUITE_NOW=$SUITE_NOW WV"
e2e_wait_until "the WV menu" wv_menu
e2e_row_has 7 "N   on now      Broadcasts on the air now (UTC)" || e2e_fail "no N entry"
e2e_keys 2
e2e_wait_until "the first question" e2e_row_has 9 "IMPORT KRV Database? (Y/n)"
e2e_keys Y
e2e_wait_until "the second question" e2e_row_has 9 "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"
e2e_keys S
e2e_wait_until "the WV menu after the import" wv_menu
# 22 update records (two broadcasts run over midnight) in hourly segments: 80 broadcast
# records.
[[ $(stat -c %s SWDB.DAT) == $((80 * 121)) ]] || e2e_fail "SWDB.DAT of $(stat -c %s SWDB.DAT) bytes"
[[ $(dd if=SWDB.DAT bs=1 count=41 status=none) == "03.99500Radio Nordwind ,D        00000100" ]] ||
  e2e_fail "record 1: $(dd if=SWDB.DAT bs=1 count=41 status=none)"

e2e_press N
e2e_wait_until "the on-now screen" e2e_row_has 2 "WV  -  ON THE AIR NOW"
e2e_row_has 2 "Wed 2026-12-30  18:40 UTC" || e2e_fail "time: $(e2e_row 2)"
# Each row's path between its title and its notes: the sample station's receiver and the
# transmitter the schedule names (Göhren, Flevoland, the USA), or "?".
path_cell='(open [0-9]+\.[0-9]|MUF [0-9]+\.[0-9]|absorbed|\?) *'
[[ $(e2e_row 5) =~ ^"  03.99500  1800-1900  Radio Nordwind ,D          "$path_cell"  GERMAN,ENG; Göhr"$ ]] ||
  e2e_fail "row 5: $(e2e_row 5)"
[[ $(e2e_row 6) =~ ^"  06.02000  1830-1900  Radio Lage Lan ,HOL        "$path_cell"  Flevoland"$ ]] ||
  e2e_fail "row 6: $(e2e_row 6)"
[[ $(e2e_row 5) != *"  ?  "* ]] || e2e_fail "no transmitter for Göhren: $(e2e_row 5)"
e2e_row_has 4 "Path SP" || e2e_fail "row 4: $(e2e_row 4)"
e2e_row_has 7 "09.89500  1830-1900  Radio Lage Lan ,HOL" || e2e_fail "row 7: $(e2e_row 7)"
e2e_row_has 8 "10.00000  1800-1900  Meridian Time  ,USA" || e2e_fail "row 8: $(e2e_row 8)"
[[ -z $(e2e_row 9) ]] || e2e_fail "row 9: $(e2e_row 9)"
e2e_row_has 25 "4 on the air   Page 1 of 1" || e2e_fail "row 25: $(e2e_row 25)"
[[ $(e2e_colours 2 3) == "93;44" ]] || e2e_fail "title colours $(e2e_colours 2 3)"
# The first broadcast has the highlight; the others are white on blue.
[[ $(e2e_colours 5 3) == "30;46" ]] || e2e_fail "highlight colours $(e2e_colours 5 3)"
[[ $(e2e_colours 6 3) == "97;44" ]] || e2e_fail "row colours $(e2e_colours 6 3)"

# L predicts the long paths, O keeps only the broadcasts open on their path.
e2e_press L
e2e_row_has 4 "Path LP" || e2e_fail "row 4 after L: $(e2e_row 4)"
e2e_press O
[[ $(e2e_row 25) == *" open of 4   Page 1 of 1" || $(e2e_row 12) == *"is open on its path"* ]] ||
  e2e_fail "only the open ones: $(e2e_row 25)"

e2e_keys Escape
e2e_wait_until "the WV menu after Esc" wv_menu
e2e_row_has 25 "Press 1, 2, 3, 4, N or Q" || e2e_fail "WV's menu not drawn in full"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
