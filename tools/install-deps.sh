#!/usr/bin/env bash
# Installs the Debian packages that are missing. With --tests, also those that only the tests and checks need.
set -euo pipefail

packages=(
    # building
    g++ cmake ninja-build ccache mold pkg-config python3
    # libraries
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpango1.0-dev libglm-dev libbox2d-dev libsqlite3-dev
    libpugixml-dev nlohmann-json3-dev libfmt-dev libssl-dev libmcrypt-dev libgmp-dev libimgui-dev libcli11-dev
    libgtest-dev libgmock-dev
    # drawing and fonts
    libgl1 libegl1 libgl1-mesa-dri fonts-quicksand fonts-noto-cjk fonts-noto-core
    # baking pictures and sound
    librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox
)
if [[ ${1:-} == --tests ]]; then
    packages+=(xvfb xauth xdotool clang-format git)
fi

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Whisker Way needs your system's equivalents of these packages:" >&2
    echo "${packages[*]}" | fold -s -w 100 >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
