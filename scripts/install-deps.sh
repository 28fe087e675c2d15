#!/bin/sh
# Installs the Debian packages that the named groups need and that are not
# installed yet. Quiet when nothing is missing. Runs apt-get as root, or
# through sudo.
#   scripts/install-deps.sh build test assets bench peer fuzz console
set -eu

packages_for() {
    case "$1" in
    build) echo "g++ cmake ninja-build pkg-config make libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev qt6-base-dev" ;;
    test) echo "libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick x11-utils procps fonts-dejavu-core python3 python3-pil python3-numpy desktop-file-utils" ;;
    assets) echo "python3 python3-pil python3-numpy sox libmikmod3 imagemagick fonts-dejavu-core fonts-roboto-unhinted fonts-league-spartan" ;;
    # The benchmark's real-window scenes run under Xvfb (xvfb-run).
    bench) echo "libbenchmark-dev valgrind time xvfb xauth" ;;
    # Side by side with a peer game (bench/peer.sh).
    peer) echo "lbreakout2 xvfb xdotool imagemagick x11-utils procps" ;;
    fuzz) echo "clang libclang-rt-14-dev" ;;
    # The ARM cross build and its emulated tests; the SDL libraries for ARM
    # come from scripts/console-sysroot.sh, not from the machine's packages.
    console) echo "g++-arm-linux-gnueabi qemu-user cmake ninja-build pkg-config make" ;;
    *) echo "install-deps: unknown group '$1'" >&2; exit 2 ;;
    esac
}

wanted=""
for group in "$@"; do
    wanted="$wanted $(packages_for "$group")"
done

missing=""
for p in $wanted; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
    *"install ok installed"*) ;;
    *) case " $missing " in *" $p "*) ;; *) missing="$missing $p" ;; esac ;;
    esac
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "install-deps: need root or sudo to install:$missing" >&2
    exit 1
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
