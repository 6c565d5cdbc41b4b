#!/bin/sh
# with_xvfb.sh COMMAND...: runs COMMAND on a virtual X server of its own (1280 x 1024, 24 bits,
# local connections only), and stops the server after it; ends with COMMAND's status. The
# server picks a free display itself (-displayfd), as it binds it, so no other server, starting
# or still going away, can hold the display it was given: xvfb-run's search by lock files
# could hand a test a display whose server never came up.
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
# The server writes its display's number, and a new line, once it takes connections.
end=$(($(date +%s) + 60))
until [ "$(wc -l <"$dir/display")" -ge 1 ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$(date +%s)" -ge $end ]; then
        echo "with_xvfb: the virtual X server did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
"$@"
status=$?
exit $status
