# Shared by the scripts beside this file and by .ci/run. Sourcing it sets $root.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# install_packages [LIST]: installs whatever is missing of that list beside this file,
# packages.txt by default; on a system without apt, prints the list.
install_packages() {
  local packages package missing=() as_root=()
  mapfile -t packages < <(grep -Ev '^(#|$)' "$root/scripts/${1:-packages.txt}")

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    return
  fi

  for package in "${packages[@]}"; do
    [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]. Warnings are errors when CI is set.
build() {
  local preset="$1" werror=OFF
  shift
  [[ -z "${CI:-}" ]] || werror=ON
  (
    cd "$root"
    cmake --preset "$preset" -DIDLE_WERROR="$werror" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
  )
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
  (cd "$root" && ctest --parallel "$(nproc)" --no-tests=error --preset "$@")
}
