# The suite as installed: propchart from the installation's bin folder, on the sample data
# installed beside it, draws its menu in tmux, and Q starts the installed WV stand-in.
# The first argument is the installation's bin folder.
source "$(dirname "$0")/lib.sh"
e2e_init installed-suite "$1" "$2"
prefix=$(cd "$E2E_BIN/.." && pwd)
E2E_BIN=$prefix/bin
cp "$prefix/share/shortwave-suite/"* "$E2E_DIR/" || e2e_fail "no sample data in $prefix"
[[ -f $E2E_DIR/TEMP.DAT && -f $E2E_DIR/SW_UPD.DBF ]] || e2e_fail "sample data incomplete"

# Without the installation on PATH: the programs find each other beside their binaries.
e2e_start "PATH=/usr/bin:/bin '$E2E_BIN/propchart'"
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 1 "WAVELYN PLUS: COMMUNICATIONS RECEIVER" || e2e_fail "status screen missing"
e2e_row_has 16 "N. AMERICA (Kansas)" || e2e_fail "region list missing"

e2e_keys Q
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
# The program in the pane now is the installed stand-in (propchart's process runs it).
pane_shell=$(tmux_ display-message -p '#{pane_pid}')
program=$(pgrep -P "$pane_shell" | head -n 1)
[[ $(readlink "/proc/$program/exe") == "$prefix/bin/WV" ]] ||
  e2e_fail "WV started from $(readlink "/proc/$program/exe"), not from $prefix/bin"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
