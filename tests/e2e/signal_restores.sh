# A signal that ends a program at its first screen leaves the terminal restored, and the
# exit status says which signal it was. Arguments after the two folders: PROGRAM SIGNAL.
source "$(dirname "$0")/lib.sh"
program=$3
signal=$4
e2e_init "signal-$program-$signal" "$1" "$2"

e2e_start "sh -c 'echo \$\$ > pid; exec $program'"
e2e_wait_until "the first screen" e2e_frame_after 0
kill "-$signal" "$(cat "$E2E_DIR/pid")"
status=$(e2e_wait_exit)
expected=$((128 + $(kill -l "$signal")))
[[ $status == "$expected" ]] || e2e_fail "exit status $status, expected $expected"
e2e_check_restored
echo "passed"
