#!/bin/sh
# A help viewer that is there but may not be run: its file is not executable.
exec sleep 60
