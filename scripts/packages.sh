# Debian packages the build, the program and the tests need; installs only what is missing.
PACKAGES="cmake g++ make qt6-base-dev libqt6sql6-ibase libfbclient2 firebird-dev firebird3.0-server-core
firebird3.0-utils firebird3.0-server libfreexl-dev libgsf-1-dev libzip-dev libxlsxwriter-dev pkgconf fonts-liberation
poppler-utils qt6-l10n-tools dpkg-dev libpoppler-qt6-dev qt6-image-formats-plugins"

install_missing() {
  local missing="" installed
  # One query for all of them: a start with everything installed stays quick.
  installed="$(dpkg-query -W -f='${Package} ${Status}\n' $PACKAGES 2>/dev/null | awk '/ ok installed$/ {print $1}')"
  for p in $PACKAGES; do
    printf '%s\n' "$installed" | grep -qx "$p" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  # No service a package brings (the Firebird server) is started: the tests start their own.
  local policy="" rc=0
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    policy=/usr/sbin/policy-rc.d
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" > /dev/null
    $sudo chmod +x "$policy"
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing || rc=$?
  [ -n "$policy" ] && $sudo rm -f "$policy"
  return $rc
}

build() {
  # A configured build folder reconfigures itself when the CMake files change.
  [ -f "$ROOT/build/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$ROOT/build" -j"$(nproc)"
}
