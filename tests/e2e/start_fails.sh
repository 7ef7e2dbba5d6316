# When WV cannot be found, propchart's Q leaves the terminal restored, a one-line note on
# standard error and a non-zero status. A WV among the data files is never started: the
# programs look beside their own binary (here a copy of propchart alone in its folder) and
# on PATH only.
source "$(dirname "$0")/lib.sh"
e2e_init start-fails "$1" "$2"
e2e_sample_data

mkdir "$E2E_DIR/tmp" "$E2E_DIR/alone"
cp "$E2E_BIN/propchart" "$E2E_DIR/alone/"
printf '#!/bin/sh\necho started > wv_ran\n' >"$E2E_DIR/WV"
chmod +x "$E2E_DIR/WV"
e2e_start "PATH=/usr/bin:/bin:.: TMPDIR='$E2E_DIR/tmp' '$E2E_DIR/alone/propchart' 2> err"
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_keys Q
status=$(e2e_wait_exit)
((status != 0)) || e2e_fail "exit status 0"
[[ $(cat "$E2E_DIR/err") == "propchart: cannot start WV: No such file or directory" ]] ||
  e2e_fail "note: $(cat "$E2E_DIR/err")"
e2e_check_restored
[[ ! -e "$E2E_DIR/wv_ran" ]] || e2e_fail "the WV of the data directory ran"
[[ -z $(ls -A "$E2E_DIR/tmp") ]] || e2e_fail "hand-over file left behind: $(ls -A "$E2E_DIR/tmp")"
echo "passed"
