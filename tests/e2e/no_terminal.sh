# Without a terminal a program refuses to run: a message on standard error and a
# non-zero status, with standard input or standard output not a terminal.
source "$(dirname "$0")/lib.sh"
e2e_init no-terminal "$1" "$2"

status=0
"$E2E_BIN/WV" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
((status != 0)) || e2e_fail "WV ran without a terminal"
grep -q "needs a terminal" "$E2E_DIR/err" || e2e_fail "no message: $(cat "$E2E_DIR/err")"
[[ ! -s $E2E_DIR/out ]] || e2e_fail "WV wrote to its output"

# Standard input a terminal, standard output a file.
e2e_start "propchart > out 2> err"
status=$(e2e_wait_exit)
((status != 0)) || e2e_fail "propchart ran with its output in a file"
grep -q "propchart: needs a terminal" "$E2E_DIR/err" || e2e_fail "no message: $(cat "$E2E_DIR/err")"
[[ ! -s $E2E_DIR/out ]] || e2e_fail "propchart wrote to its output"
[[ ! -e $E2E_DIR/COM.DAT ]] || e2e_fail "propchart opened its files"
echo "passed"
