# WV starts propchart in its place; the propagation menu shows in its colours; Q starts
# WV again, and Q there ends the suite with the terminal restored.
source "$(dirname "$0")/lib.sh"
e2e_init propchart-from-wv "$1" "$2"

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 3 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 1
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 25 "(Q)uit" || e2e_fail "legend missing"
[[ $(e2e_colours 25 73) == "91;44" ]] || e2e_fail "legend colours $(e2e_colours 25 73)"
[[ $(tmux_ display-message -p '#{alternate_on}') == 1 ]] || e2e_fail "not on the alternate screen"

e2e_keys Q
e2e_wait_until "the WV menu again" e2e_row_has 3 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
