# WV looks for the programs next to its own binary, then on PATH. A copy of WV alone in a
# folder, with PATH holding none of them: linkmode (a child) gets a beep and a note, and
# WV goes on; propchart (in WV's place) ends WV with a note and a non-zero status.
source "$(dirname "$0")/lib.sh"
e2e_init wv-start-fails "$1" "$2"

cp "$E2E_BIN/WV" "$E2E_DIR/WV"
e2e_start "PATH=/usr/bin:/bin ./WV 2> err"
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 4
e2e_wait_bell
e2e_wait_until "the note" e2e_row_has 24 "Cannot start linkmode."
e2e_row_has 3 "1   propchart" || e2e_fail "menu not drawn again"

e2e_keys 1
status=$(e2e_wait_exit)
((status != 0)) || e2e_fail "exit status 0"
[[ $(cat "$E2E_DIR/err") == "WV: cannot start propchart: No such file or directory" ]] ||
  e2e_fail "note: $(cat "$E2E_DIR/err")"
e2e_check_restored
echo "passed"
