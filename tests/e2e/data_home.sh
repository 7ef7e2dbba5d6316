# WV's data folder: started where there is no COM.DAT it works in $XDG_DATA_HOME/
# shortwave-suite, which it makes with the sample data and says so once on its menu; the
# programs it starts work there, and the folder it was started in gets no file. The next
# start says nothing. --data DIR names another folder; one that is missing is refused.
source "$(dirname "$0")/lib.sh"
e2e_init data-home "$1" "$2"
home=$XDG_DATA_HOME/shortwave-suite

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 23 "Made $home with the sample data." || e2e_fail "no note: $(e2e_row 23)"
[[ -f $home/COM.DAT && -f $home/TEMP.DAT && -f $home/SW_UPD.DBF ]] ||
  e2e_fail "sample data not in $home: $(ls "$home")"
e2e_keys 1
e2e_wait_until "propchart on the sample station" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 1 "WAVELYN PLUS: COMMUNICATIONS RECEIVER" || e2e_fail "not the sample data"
e2e_keys q
e2e_wait_until "the WV menu again" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
[[ -z $(e2e_row 23) ]] || e2e_fail "the note came again: $(e2e_row 23)"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
[[ -z $(cd "$E2E_DIR" && ls | grep -v -x -e status -e stty) ]] ||
  e2e_fail "files in the start folder: $(ls "$E2E_DIR")"

status=0
(cd "$E2E_DIR" && "$E2E_BIN/WV" --data "$E2E_DIR/missing" </dev/null 2>"$E2E_DIR/err") || status=$?
((status == 1)) || e2e_fail "--data of a missing folder: status $status"
grep -q "missing is no folder" "$E2E_DIR/err" || e2e_fail "--data message: $(cat "$E2E_DIR/err")"
echo "passed"
