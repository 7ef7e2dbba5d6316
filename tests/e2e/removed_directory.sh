# A program started in a directory that has been removed finds no record files there but
# runs: propchart shows its menu, Q starts WV, and Q there ends with the terminal restored.
source "$(dirname "$0")/lib.sh"
e2e_init removed-directory "$1" "$2"

e2e_start "(mkdir gone && cd gone && rmdir ../gone && propchart)"
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_keys Q
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
