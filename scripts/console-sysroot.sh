#!/bin/sh
# Builds the sysroot of the console's cross build: Debian's armel packages of
# SDL 1.2 and its companions (the libraries the game links and the emulator
# loads) and of GoogleTest and Google Benchmark (the test and benchmark
# programs), unpacked with dpkg -x.
#   scripts/console-sysroot.sh build-console/sysroot
#
# apt runs with a private configuration (armel as the only architecture, its
# own package lists, cache and an empty package status) beside the sysroot, in
# <sysroot>-apt/, so the machine's own apt setup and architectures stay as
# they are. The package sources are the machine's own.
#
# Idempotent: a sysroot made from the same package list is left alone. Delete
# the sysroot folder to fetch everything again.
set -eu

[ $# -eq 1 ] || { echo "usage: $0 SYSROOT" >&2; exit 2; }
sysroot=$1
apt_dir=$sysroot-apt

# The runtime libraries: apt resolves their dependencies as it would for an
# install on an empty armel system.
runtime="libsdl1.2debian libsdl-image1.2 libsdl-ttf2.0-0 libsdl-mixer1.2 libsdl-gfx1.2-5 libstdc++6 libbenchmark1debian"
# Headers, link-time symlinks, pkg-config files and static libraries, fetched
# without their dependencies: everything they point at is in the runtime set.
development="libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev libmikmod-dev libgtest-dev libgmock-dev libbenchmark-dev"
wanted="runtime: $runtime
development: $development"

if [ -f "$sysroot/.packages" ] && [ "$(cat "$sysroot/.wanted" 2>/dev/null)" = "$wanted" ]; then
    echo "console sysroot $sysroot is up to date ($(wc -l < "$sysroot/.packages") packages)"
    exit 0
fi

mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/debs"
: > "$apt_dir/state/status"
apt_dir=$(cd "$apt_dir" && pwd)
set -- -o APT::Architecture=armel -o APT::Architectures::=armel \
    -o Dir::State="$apt_dir/state" -o Dir::State::status="$apt_dir/state/status" \
    -o Dir::Cache="$apt_dir/cache" -o Dir::Cache::pkgcache="$apt_dir/cache/pkgcache.bin" \
    -o Dir::Cache::srcpkgcache="$apt_dir/cache/srcpkgcache.bin" -o Debug::NoLocking=1 -q

# As root apt would hand downloads to its own unprivileged user, which cannot
# write into a build folder.
if [ "$(id -u)" -eq 0 ]; then
    set -- "$@" -o APT::Sandbox::User=root
fi

echo "console sysroot: reading the armel package lists"
apt-get "$@" update > "$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }

# Package and version of everything the runtime set needs, architecture-
# independent packages (data, scripts) left out: they hold no code for the
# linker or the emulator.
# shellcheck disable=SC2086
resolved=$(apt-get "$@" -s install --no-install-recommends $runtime |
    awk '/^Inst / && $NF != "[all])" { v = $3; gsub(/[()]/, "", v); print $2 "=" v }')
[ -n "$resolved" ] || { echo "console sysroot: apt resolved no packages" >&2; exit 1; }
# shellcheck disable=SC2086
candidates=$(apt-cache "$@" policy $development |
    awk '/^[^ ]/ { name = $1; sub(/:$/, "", name) } /Candidate:/ && $2 != "(none)" { print name "=" $2 }')
for p in $development; do
    case "$candidates" in
    *"$p="*) ;;
    *) echo "console sysroot: no armel package $p" >&2; exit 1 ;;
    esac
done
resolved="$resolved
$candidates"

# Fetch what the cache does not hold yet.
cd "$apt_dir/debs"
fetch=""
for pv in $resolved; do
    name=${pv%%=*}
    version=$(echo "${pv#*=}" | sed 's/:/%3a/')
    [ -f "${name}_${version}_armel.deb" ] || fetch="$fetch $pv"
done
if [ -n "$fetch" ]; then
    echo "console sysroot: fetching$fetch"
    # shellcheck disable=SC2086
    apt-get "$@" download $fetch
else
    echo "console sysroot: every package is in the cache"
fi
cd - > /dev/null

# Unpack into a fresh folder, then put it in place: an interrupted run leaves
# no sysroot that looks complete.
rm -rf "$sysroot.new"
mkdir -p "$sysroot.new"
: > "$sysroot.new/.packages"
for pv in $resolved; do
    name=${pv%%=*}
    version=$(echo "${pv#*=}" | sed 's/:/%3a/')
    dpkg -x "$apt_dir/debs/${name}_${version}_armel.deb" "$sysroot.new"
    echo "$name ${pv#*=}" >> "$sysroot.new/.packages"
done

# Absolute links would lead the linker and the emulator out of the sysroot,
# into the build machine's own files: make them relative.
root=$(cd "$sysroot.new" && pwd)
find "$root" -type l -lname '/*' | while read -r link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done

printf '%s\n' "$wanted" > "$sysroot.new/.wanted"
rm -rf "$sysroot"
mv "$sysroot.new" "$sysroot"
echo "console sysroot $sysroot: $(wc -l < "$sysroot/.packages") packages unpacked"
