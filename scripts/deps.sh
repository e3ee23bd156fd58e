#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tonvex need, when missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
    libcairo2-dev libpango1.0-dev fonts-dejavu-core fonts-liberation2 fonts-comfortaa fonts-noto-cjk
    libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--test" ]; then
    # The window tests run under a virtual X server; the format and static-analysis checks.
    packages+=(xvfb xauth clang-format clang-tidy)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another apt run (a machine still installing its updates) holds the package lock: wait for it.
lock=(-o DPkg::Lock::Timeout=900)
"${sudo[@]}" apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
