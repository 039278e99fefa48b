#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the fuzzer need,
# but only when one of them is missing, so a ready machine starts at once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-5compat-dev
  assistant-qt6 qt6-documentation-tools
  libboost-dev libboost-serialization-dev libboost-filesystem-dev
  libboost-regex-dev libboost-system-dev libboost-graph-dev
  libloki-dev libzip-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool fonts-dejavu-core time
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo resets the environment, so the setting travels through env.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "Missing packages and no sudo: as root, run apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
