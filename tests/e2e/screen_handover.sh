# The screen a program leaves is the screen the next one starts on: dbselect, started from
# WV, draws over WV's menu, whose rows it does not touch stay visible. When it ends it
# starts WV, which draws its menu in full.
source "$(dirname "$0")/lib.sh"
e2e_init screen-handover "$1" "$2"
e2e_sample_data

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 3
e2e_wait_until "dbselect" e2e_row_has 9 "Enter File Name:"
e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU" || e2e_fail "WV's screen not handed over"
e2e_row_has 3 "1   propchart" || e2e_fail "WV's screen not handed over"
[[ $(e2e_colours 1 27) == "93;44" ]] || e2e_fail "handed-over colours $(e2e_colours 1 27)"

# Enter keeps the set in use; dbselect then starts WV again.
e2e_keys Enter
e2e_wait_until "the WV menu again" e2e_row_has 25 "Press 1, 2, 3, 4, N or Q"
e2e_wait_until "dbselect's screen gone" eval '! e2e_screen_has "Enter File Name:"'
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
