#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and ./run need; only what is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkgconf ccache lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6printsupport6
  libsqlite3-dev zlib1g-dev libjpeg-dev
  libpoppler-private-dev libpoppler-dev poppler-data libzip-dev libxml2-dev libqpdf-dev qpdf
  libzint-dev zbar-tools
  libhunspell-dev hunspell-de-ch hunspell-fr hunspell-it
  libmuparser-dev libxlsxwriter-dev libcurl4-openssl-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb xauth x11-utils xdotool fonts-liberation2 fonts-dejavu-core fonts-ocr-b adwaita-icon-theme imagemagick unzip zip
  python3-xlrd
  libsaxonhe-java default-jre-headless libxml2-utils locales
  # printing to paper: the paper-print walk starts a CUPS daemon of its own with a PDF queue
  cups cups-client printer-driver-cups-pdf
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The suite runs once more under a comma-decimal locale, and the number format follows Swiss locales.
ensure_locales() {
  local want=(de_DE.UTF-8 de_CH.UTF-8 fr_CH.UTF-8 it_CH.UTF-8) gen=0
  for l in "${want[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || gen=1
  done
  [ $gen -eq 0 ] && return 0
  for l in "${want[@]}"; do
    grep -q "^${l} UTF-8" /etc/locale.gen 2>/dev/null || echo "${l} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  done
  $SUDO locale-gen >/dev/null
}

if [ ${#missing[@]} -eq 0 ]; then ensure_locales; exit 0; fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_locales
