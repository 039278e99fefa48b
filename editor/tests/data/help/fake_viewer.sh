#!/bin/sh
# Stands in for the help viewer: records how it was started, one argument a line,
# then keeps running like a viewer window would.
printf '%s\n' "$@" >> "$FAKE_VIEWER_LOG"
printf 'start\n' >> "$FAKE_VIEWER_LOG.starts"
exec sleep 60
