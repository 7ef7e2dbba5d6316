# A program waiting at the size message ends when its terminal goes away, also when no
# SIGHUP reaches it (ignored, as under nohup): the input's hang-up is enough.
source "$(dirname "$0")/lib.sh"
e2e_init small-window-hangup "$1" "$2"

e2e_start "sh -c 'echo \$\$ > pid; trap \"\" HUP; exec WV'" 60 20
e2e_wait_until "the size message" e2e_row_has 1 "Terminal is 60x20; this program needs 80x25."
pid=$(cat "$E2E_DIR/pid")
# Bit 0 of the mask of ignored signals is SIGHUP: kept as inherited.
ignored=$(awk '/^SigIgn/ { print $2 }' "/proc/$pid/status")
((0x$ignored & 1)) || e2e_fail "SIGHUP is not ignored (SigIgn $ignored)"
tmux_ kill-server
deadline=$((SECONDS + E2E_TIMEOUT))
while kill -0 "$pid" 2>/dev/null; do
  ((SECONDS < deadline)) || e2e_fail "WV still waits after its terminal went away"
  timeout 0.2 tail --pid="$pid" -f /dev/null || true
done
echo "passed"
