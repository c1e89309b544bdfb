# Shared by the scripts: installs what a fresh machine lacks, configures and builds.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TINTARO_BUILD_DIR:-$TOP/build}"
JOBS="${JOBS:-$(nproc)}"

need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [[ " ${missing[*]} " == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  echo "installing: ${missing[*]}" >&2
  # Another install (a second build on the same machine) may hold the package lock: wait for it.
  local wait=(-o DPkg::Lock::Timeout=600)
  $sudo apt-get "${wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_deps() {
  need_packages cmake make python3 g++-multilib g++-mingw-w64-i686 binutils-mingw-w64-i686 \
    wine wine32:i386 googletest libgtest-dev nlohmann-json3-dev libcli11-dev libstb-dev \
    liblcms2-dev:i386 libacl1-dev:i386 libpugixml-dev:i386 libminizip-dev:i386 zlib1g-dev:i386 \
    libutf8proc-dev:i386 clang lld llvm libc++-14-dev libwine-dev:i386
}

# What Wine draws real windows with beyond Debian's default fonts: its own fonts, among them
# the symbol font Marlett, whose glyphs are the frame's close box and the scroll bars' arrows
# (without it, the close box shows as the letter "r").
install_window_deps() {
  need_packages fonts-wine
}

# The real windows' tests: an X server of their own, synthetic input, and reading pictures.
install_window_test_deps() {
  install_window_deps
  need_packages xvfb xauth xdotool python3-pil
}

configure_linux() {  # $1 build dir, then extra cmake args
  local dir="$1"; shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S "$TOP" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DTINTARO_SANITIZE=ON "$@" >/dev/null
}

# The Windows build runs, in its folder msvc/, the build in the host's own C++ ABI that makes
# the module and the host library (cmake/msvc-i686.cmake, clang and lld).
configure_windows() {
  local dir="$1"; shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S "$TOP" -B "$dir" -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-i686.cmake" "$@" >/dev/null
}

# Wine creates its prefix on first start; do it once, before tests start in parallel.
# scripts/wine-run is the one place that says which prefix and how Wine runs.
wine_ready() {
  "$TOP/scripts/wine-run" wineboot --init >/dev/null 2>&1 || true
  install_window_fonts
}

# Wine draws a frame's close box and the scroll bars' arrows as glyphs of Marlett. Debian's
# Wine does not read its own fonts (fonts-wine) from where the package puts them, so a prefix
# made without them shows the close box as the letter "r": the prefix's font folder gets
# Wine's Marlett, which Wine reads at each start.
install_window_fonts() {
  install_window_deps
  local folder
  folder="$("$TOP/scripts/wine-run" winepath -u 'C:\windows\Fonts' 2>/dev/null)" || return 0
  [ -d "$folder" ] || return 0
  cmp -s /usr/share/wine/fonts/marlett.ttf "$folder/marlett.ttf" ||
    install -m 644 /usr/share/wine/fonts/marlett.ttf "$folder/marlett.ttf"
}

build_all() {
  install_deps
  "$TOP/scripts/windows-libs"
  configure_linux "$BUILD/linux"
  configure_windows "$BUILD/windows"
  cmake --build "$BUILD/linux" -j "$JOBS"
  cmake --build "$BUILD/windows" -j "$JOBS"
}

# The release: the Windows build optimised, without tests, in its own folder. It holds what
# the release zip ships and the stand-in host program that its test installs beside it.
build_release() {
  install_deps
  "$TOP/scripts/windows-libs"
  configure_windows "$BUILD/release" -DCMAKE_BUILD_TYPE=Release -DTINTARO_TESTS=OFF
  cmake --build "$BUILD/release" -j "$JOBS" --target Tintaro palette standin-host
}

# Only what the stand-in host program needs in the Windows build: the program and the module.
build_host_windows() {
  install_deps
  "$TOP/scripts/windows-libs"
  configure_windows "$BUILD/windows"
  cmake --build "$BUILD/windows" -j "$JOBS" --target standin-host
}

# A path as a Windows program under Wine takes it: drive Z: is the root folder (a path that
# starts with / would be read as an option).
windows_path() {
  local path; path="$(realpath -m "$1")"
  echo "Z:${path//\//\\}"
}

# Only what the stand-in host program needs in the Linux build: the program and the module.
build_host_linux() {
  install_deps
  configure_linux "$BUILD/linux"
  cmake --build "$BUILD/linux" -j "$JOBS" --target standin-host Tintaro
}
