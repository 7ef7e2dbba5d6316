# A WV that is not of the suite (here a shell script beside a copy of propchart) is started
# on a sane terminal when propchart ends: cooked mode, main screen, cursor shown. It gets
# no screen hand-over (neither its variable nor its descriptor, which it would keep open and
# pass on), and nothing is left behind in TMPDIR.
source "$(dirname "$0")/lib.sh"
e2e_init foreign-wv "$1" "$2"
e2e_sample_data

mkdir "$E2E_DIR/tmp" "$E2E_DIR/installed"
cp "$E2E_BIN/propchart" "$E2E_DIR/installed/"
cat >"$E2E_DIR/installed/WV" <<'SCRIPT'
#!/bin/sh
stty -a > wv_stty
[ -n "$SUITE_SCREEN" ] && echo "variable $SUITE_SCREEN" > wv_screen
ls -l /proc/$$/fd | grep -q suite-screen && echo "descriptor" >> wv_screen
ls -A "$TMPDIR" > wv_tmp
SCRIPT
chmod +x "$E2E_DIR/installed/WV"

e2e_start "TMPDIR='$E2E_DIR/tmp' '$E2E_DIR/installed/propchart'"
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_keys q
status=$(e2e_wait_exit)
((status == 0)) || e2e_fail "exit status $status"
e2e_check_restored
wv_settings=$(cat "$E2E_DIR/wv_stty")
[[ $wv_settings =~ (^|[[:space:]])icanon([[:space:]]|$) ]] || e2e_fail "WV got no icanon"
[[ $wv_settings =~ (^|[[:space:]])echo([[:space:]]|$) ]] || e2e_fail "WV got no echo"
[[ ! -e "$E2E_DIR/wv_screen" ]] || e2e_fail "hand-over inherited: $(cat "$E2E_DIR/wv_screen")"
[[ -e "$E2E_DIR/wv_stty" ]] || e2e_fail "WV did not run"
[[ -z $(cat "$E2E_DIR/wv_tmp") ]] || e2e_fail "left in TMPDIR: $(cat "$E2E_DIR/wv_tmp")"
echo "passed"
