# What play.sh, test.sh, screenshots.sh and .ci/run share. Source it from bash.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# is_present PROBE: whether the thing that the last column of packages.txt describes is on this machine.
is_present() {
    local name=${1#*:}
    case $1 in
    command:*) command -v "$name" ;;
    library:*) pkg-config --exists "$name" ;;
    header:*) c++ -E -x c++ - <<<"#include <$name>" ;;
    font:*) [ -n "$(find /usr/share/fonts /usr/local/share/fonts ~/.local/share/fonts -iname "$name")" ] ;;
    esac >/dev/null 2>&1
}

is_installed() {
    # A package that another one provides is missing to dpkg, although it works.
    [[ $(dpkg-query -W -f '${Status}' "$1" 2>/dev/null) == *"ok installed"* ]] || { [ "$2" != optional ] && is_present "$2"; }
}

# install_packages play|test|pictures: installs what is missing for that purpose, or names it and fails.
install_packages() {
    local missing=() needed=() package purpose probe has_apt=false
    command -v apt-get >/dev/null && has_apt=true
    while read -r package purpose probe; do
        if [[ $purpose != play && $purpose != "$1" ]] || [[ $probe == optional && $has_apt == false ]]; then
            continue
        fi
        if ! is_installed "$package" "$probe"; then
            missing+=("$package")
            [[ $probe == optional ]] || needed+=("$package")
        fi
    done < <(grep -v '^#' "$ROOT/packages.txt")
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    if $has_apt && command -v "${as_root[0]}" >/dev/null; then
        echo "Installing ${missing[*]}" >&2
        # One unreachable package source need not be the one that has these.
        "${as_root[@]}" apt-get update -qq >&2 || true
        "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null && return
    fi
    if [ ${#needed[@]} -eq 0 ]; then
        echo "Going on without ${missing[*]}" >&2
        return
    fi
    echo "Please install these (by their Debian names) and try again: ${missing[*]}" >&2
    return 1
}

# One job a core, but no more than the free memory holds.
job_count() {
    local bytes_per_job=$((1200 * 1024 * 1024)) bytes limit jobs
    bytes=$(($(awk '/^MemAvailable/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then
        bytes=$limit
    fi
    jobs=$((bytes / bytes_per_job))
    echo $((jobs < 1 ? 1 : jobs < $(nproc) ? jobs : $(nproc)))
}

# build play|test PRESET [TARGET...]: the game alone (or just those targets), or everything, in JOBS jobs if set.
build() (
    cd "$ROOT"
    local jobs=${JOBS:-$(job_count)}
    if [ "$1" = test ]; then
        cmake --preset "$2" --log-level=WARNING -DBUILD_TESTING=ON
        cmake --build --preset "$2" --parallel "$jobs"
    else
        [ -f "build/$2/build.ninja" ] || cmake --preset "$2" --log-level=WARNING -DBUILD_TESTING=OFF
        local targets=("${@:3}")
        [ ${#targets[@]} -gt 0 ] || targets=(quorby quorby-drive)
        cmake --build --preset "$2" --parallel "$jobs" --target "${targets[@]}"
    fi
)

# run_tests PRESET [ctest options], in JOBS jobs if set.
run_tests() (
    cd "$ROOT"
    ctest --preset "$1" --parallel "${JOBS:-$(job_count)}" "${@:2}"
)
