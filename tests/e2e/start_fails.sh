# When WV cannot be found, propchart's Q leaves the terminal restored, a one-line note on
# standard error and a non-zero status.
source "$(dirname "$0")/lib.sh"
e2e_init start-fails "$1" "$2"
e2e_sample_data

mkdir "$E2E_DIR/tmp"
e2e_start "PATH=/usr/bin:/bin TMPDIR='$E2E_DIR/tmp' '$E2E_BIN/propchart' 2> err"
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_keys Q
status=$(e2e_wait_exit)
((status != 0)) || e2e_fail "exit status 0"
[[ $(cat "$E2E_DIR/err") == "propchart: cannot start WV: No such file or directory" ]] ||
  e2e_fail "note: $(cat "$E2E_DIR/err")"
e2e_check_restored
[[ -z $(ls -A "$E2E_DIR/tmp") ]] || e2e_fail "hand-over file left behind: $(ls -A "$E2E_DIR/tmp")"
echo "passed"
