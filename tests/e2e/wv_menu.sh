# The WV stand-in starts and shows its menu in its colours; Q ends it with the terminal
# restored.
source "$(dirname "$0")/lib.sh"
e2e_init wv-menu "$1" "$2"

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 3 "1   propchart" || e2e_fail "propchart entry missing"
e2e_row_has 6 "4   linkmode" || e2e_fail "linkmode entry missing"
e2e_row_has 25 "Press 1, 2, 3, 4, N or Q" || e2e_fail "prompt missing"
[[ $(e2e_colours 1 27) == "93;44" ]] || e2e_fail "title colours $(e2e_colours 1 27)"
[[ $(e2e_colours 3 18) == "97;44" ]] || e2e_fail "entry colours $(e2e_colours 3 18)"
[[ $(tmux_ display-message -p '#{alternate_on}') == 1 ]] || e2e_fail "not on the alternate screen"

e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
