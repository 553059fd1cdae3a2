# Starts a private Xvfb on a free display, exports DISPLAY for it and stops
# it when the sourcing script exits. Its screen is xvfb_screen (WxH, 1024x768
# when unset), at 24 bits. Sourced by the window benchmark scripts.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768}x24" -nolisten tcp 3>"$display_file" \
  2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 200); do
  [[ -s "$display_file" ]] && break
  sleep 0.05
done
[[ -s "$display_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"
