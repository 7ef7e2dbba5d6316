# WV runs linkmode as a child (linkmode ends instead of starting WV): linkmode draws over
# WV's screen, and when it ends WV's menu is back in full.
source "$(dirname "$0")/lib.sh"
e2e_init wv-runs-linkmode "$1" "$2"
e2e_sample_data

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 4
e2e_wait_until "linkmode" e2e_screen_has "ALTERNATIVE TERMINAL MODES"
# Enter takes each of the three settings as it is; then linkmode ends.
e2e_keys Enter Enter Enter
e2e_wait_until "the WV menu again" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 25 "Press 1, 2, 3, 4, N or Q" || e2e_fail "menu not drawn in full"
e2e_screen_has "ALTERNATIVE TERMINAL MODES" && e2e_fail "linkmode's screen left over"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
