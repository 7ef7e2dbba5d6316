# The suite as installed: the command shortwave-suite from the installation's bin folder,
# started in an empty folder, makes the user's data folder from the sample data installed
# and shows the WV stand-in's menu in tmux; 1 starts propchart, whose Q starts WV again.
# The stand-in and propchart run from libexec/shortwave-suite, where they find each other
# and the sample data without the installation on PATH, and only shortwave-suite and
# sked2dbf are in bin. The first argument is the installation's bin folder.
source "$(dirname "$0")/lib.sh"
e2e_init installed-suite "$1" "$2"
prefix=$(cd "$E2E_BIN/.." && pwd)
E2E_BIN=$prefix/libexec/shortwave-suite
samples=$prefix/share/shortwave-suite
[[ -f $samples/TEMP.DAT && -f $samples/SW_UPD.DBF ]] || e2e_fail "no sample data in $samples"
commands=$(cd "$prefix/bin" && printf "%s " *)
[[ $commands == "shortwave-suite sked2dbf " ]] || e2e_fail "the bin folder holds: $commands"

# running_program EXPECTED: the program in the pane, a child of the pane's shell, runs the
# installed binary EXPECTED.
running_program() {
  local pane_shell program
  pane_shell=$(tmux_ display-message -p '#{pane_pid}')
  program=$(pgrep -P "$pane_shell" | head -n 1)
  [[ $(readlink "/proc/$program/exe") == "$E2E_BIN/$1" ]] ||
    e2e_fail "$1 runs $(readlink "/proc/$program/exe"), not $E2E_BIN/$1"
}

e2e_start "PATH=/usr/bin:/bin '$prefix/bin/shortwave-suite'"
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
running_program WV
home=$XDG_DATA_HOME/shortwave-suite
for file in "$samples"/*; do
  cmp -s "$file" "$home/${file##*/}" || e2e_fail "$home lacks the installed ${file##*/}"
done

e2e_keys 1
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 1 "WAVELYN PLUS: COMMUNICATIONS RECEIVER" || e2e_fail "status screen missing"
e2e_row_has 16 "N. AMERICA (Kansas)" || e2e_fail "region list missing"
running_program propchart

e2e_keys Q
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
running_program WV
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
