#!/usr/bin/env bash
# Installs what is missing, builds Quorby and starts it. Arguments go to the game: try --help.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/build.sh"

install_packages play
build play release >&2
exec "$ROOT/build/release/bin/quorby" "$@"
