#!/usr/bin/env bash
# Installs what this project needs from Debian, and the npm packages of tools/node, when something
# is missing. Quick when everything is present: one dpkg query, no network.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libqt6opengl6-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libdxflib-dev libxlsxwriter-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xfonts-base
  python3 python3-ezdxf python3-openpyxl python3-pil
  fonts-arphic-uming locales libxcb1-dev
  clang-14 libclang-rt-14-dev
  nodejs librecad poppler-utils
)

# A package dpkg has never heard of prints nothing, so compare against the installed list.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | awk '$2 == "installed" {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done

# A new machine may have no package lists yet: fetch them once, before the first install.
updated=
apt_install() {
  echo "Installing: $*"
  [ -n "$updated" ] || { "${sudo_cmd[@]}" apt-get update -qq; updated=1; }
  "${sudo_cmd[@]}" apt-get install -y -qq "$@"
}

if [ "${#missing[@]}" -gt 0 ]; then
  apt_install "${missing[@]}"
fi

# Debian's nodejs comes without npm; a node that brings its own needs no second one.
if ! command -v npm >/dev/null; then
  apt_install npm
fi

# The readers the tests run on the CAD font files (versions fixed by the lock file).
if [ ! -f tools/node/node_modules/@mlightcad/shx-parser/package.json ]; then
  (cd tools/node && npm ci --no-audit --no-fund --loglevel=error)
fi
