#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and ./run need; only what is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkgconf ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6printsupport6
  libsqlite3-dev zlib1g-dev libjpeg-dev
  libpoppler-private-dev libpoppler-dev poppler-data libzip-dev libxml2-dev libqpdf-dev qpdf
  libzint-dev zbar-tools
  libhunspell-dev hunspell-de-ch hunspell-fr hunspell-it
  libmuparser-dev libxlsxwriter-dev libcurl4-openssl-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb xauth x11-utils xdotool fonts-liberation2 fonts-dejavu-core fonts-ocr-b imagemagick unzip zip
  python3-xlrd
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
