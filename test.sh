#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: try -R SaveStore.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/build.sh"

install_packages test
build test release
run_tests release "$@"
