#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's source packages with
# emscripten into a prefix: build-prefix.sh [BUILD_WEB_DIR] (default build-web).
# Each library is built once: a stamp in PREFIX/.stamps names the source package
# and the recipe it was built with, so a rerun that changed nothing is quick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/../../build-web}"
mkdir -p "$root"
root="$(cd "$root" && pwd)"
# One build at a time in a folder: two runs sharing a cached one wait in turn.
exec 9>"$root/.lock"
flock 9
src="$root/src"
work="$root/deps"
prefix="$root/prefix"
jobs="${JOBS:-4}"
# Bump when a recipe below changes, so every library is built again.
recipe=2

# The packaged emscripten works offline only with its own frozen cache, and
# links at -O1 and above need its node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
opt_flags="-O2"

"$here/fetch-sources.sh" "$src"
mkdir -p "$work" "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/.stamps"

# Unpacks NAME's source package (Debian's patches applied) into $work and
# prints the folder; a stale unpack from an older package is replaced.
unpack() {
  local name="$1" dsc
  dsc="$(compgen -G "$src/${name}_*.dsc" | sort -V | tail -1)"
  local stamp="$work/$(basename "$dsc").unpacked"
  local dir
  dir="$work/$name"
  if [ ! -f "$stamp" ]; then
    rm -rf "$dir" "$work/$name".tmp
    dpkg-source --no-check -x "$dsc" "$work/$name.tmp" >/dev/null
    mv "$work/$name.tmp" "$dir"
    touch "$stamp"
  fi
  echo "$dir"
}

stamp_of() {
  local dsc
  dsc="$(compgen -G "$src/${1}_*.dsc" | sort -V | tail -1)"
  echo "$prefix/.stamps/$(basename "$dsc" .dsc).r$recipe"
}

# Runs a library's recipe unless its stamp says it is built.
build() {
  local name="$1" stamp
  stamp="$(stamp_of "$name")"
  if [ -f "$stamp" ]; then
    return
  fi
  local start=$SECONDS
  echo "== $name: building with emscripten"
  local dir
  dir="$(unpack "$name")"
  # A subshell of its own, so a failing step stops the recipe (set -e is off
  # inside a command tested with || or if).
  local rc=0
  set +e
  (set -e; cd "$dir"; "recipe_${name//[-.]/_}" "$dir") >"$work/$name.log" 2>&1
  rc=$?
  set -e
  if [ $rc -ne 0 ]; then
    echo "$name failed; last lines of $work/$name.log:" >&2
    tail -40 "$work/$name.log" >&2
    exit 1
  fi
  touch "$stamp"
  echo "== $name: done in $((SECONDS - start)) s"
}

# emscripten 3.1.6's programs take node's built-in fetch for a browser's and
# fail to load their .wasm; without it they run. CMake's size checks run
# programs, so they need this too (else every size reads as node's exit code).
node_run=(node --no-experimental-fetch)

# A CMake project built out of tree into the prefix.
emcmake_install() {
  local dir="$1"; shift
  rm -rf "$dir/_web"
  emcmake cmake -S "$dir" -B "$dir/_web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS_RELEASE="$opt_flags" -DCMAKE_CXX_FLAGS_RELEASE="$opt_flags" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(IFS=';'; echo "${node_run[*]}")" "$@"
  cmake --build "$dir/_web" -j "$jobs"
  cmake --install "$dir/_web"
}

recipe_zlib() {
  CFLAGS="$opt_flags" emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$jobs" libz.a
  emmake make install
}

# libpng reports errors by longjmp: with the game's wasm exceptions, its
# setjmp must be wasm's own too (emscripten's JS form does not link with them).
recipe_libpng1_6() {
  local png_flags="$opt_flags -fwasm-exceptions -sSUPPORT_LONGJMP=wasm"
  emcmake_install "$1" -DCMAKE_C_FLAGS_RELEASE="$png_flags" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_ROOT="$prefix" -Dld-version-script=OFF -DSKIP_INSTALL_PROGRAMS=ON
}

recipe_libjpeg_turbo() {
  emcmake_install "$1" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib"
}

recipe_libzip() {
  emcmake_install "$1" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF \
    -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DZLIB_ROOT="$prefix" -DCMAKE_INSTALL_LIBDIR=lib
}

# SQLite's source tree makes its one-file amalgamation with host tools (tclsh);
# that file is then compiled for the browser. No threads, no extension loading:
# the browser has neither.
recipe_sqlite3() {
  mkdir -p _host && (cd _host && ../configure --disable-tcl --disable-shared >/dev/null && make sqlite3.c sqlite3.h)
  local defines="-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_COLUMN_METADATA"
  # shellcheck disable=SC2086
  emcc $opt_flags $defines -c _host/sqlite3.c -o _host/sqlite3.o
  emar rcs "$prefix/lib/libsqlite3.a" _host/sqlite3.o
  cp _host/sqlite3.h src/sqlite3ext.h "$prefix/include/"
  local version
  version="$(cat VERSION)"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
Name: SQLite
Description: SQL database engine (browser build)
Version: $version
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC
}

# Single precision, as Debian's desktop package.
recipe_bullet() {
  emcmake_install "$1" -DBUILD_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DUSE_DOUBLE_PRECISION=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF -DLIB_SUFFIX=
}

recipe_libsdl2() {
  emcmake_install "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DCMAKE_INSTALL_LIBDIR=lib
}

# Only what the game uses: sounds made in memory, no codec libraries.
recipe_libsdl2_mixer() {
  emcmake_install "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DCMAKE_INSTALL_LIBDIR=lib
  # It writes a pkg-config file only for a shared library; the build finds
  # SDL2_mixer through pkg-config as the desktop does.
  local version
  version="$(sed -n 's/^Version: *//p' "$prefix/lib/pkgconfig/sdl2.pc")"
  cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
Name: SDL2_mixer
Description: mixer library for SDL (browser build)
Version: $(sed -n 's/^set(\(MAJOR\|MINOR\|MICRO\)_VERSION \([0-9]*\))/\2/p' CMakeLists.txt | paste -sd.)
Requires: sdl2 >= $version
Libs: -L\${prefix}/lib -lSDL2_mixer
Cflags: -I\${prefix}/include/SDL2
PC
}

# Header-only libraries come from the machine's Debian packages, copied so
# the browser build sees them without the host's system include folder.
copy_headers() {
  local stamp="$prefix/.stamps/headers.r$recipe"
  [ -f "$stamp" ] && return
  local from
  for from in /usr/include/glm /usr/include/nlohmann /usr/include/CLI /usr/include/stb; do
    [ -d "$from" ] || { echo "missing $from: run tools/install-deps.sh" >&2; exit 1; }
    rm -rf "$prefix/include/$(basename "$from")"
    cp -r "$from" "$prefix/include/"
  done
  touch "$stamp"
}

# Links every library into one small program and runs it under node: a
# prefix that builds but does not link or work stops here, not in the game.
check_prefix() {
  local stamp="$prefix/.stamps/checked.r$recipe"
  [ -f "$stamp" ] && [ -z "$(find "$prefix/.stamps" -newer "$stamp" -print -quit)" ] && return
  local out="$work/prefix-check"
  mkdir -p "$out"
  local pc=(env PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config) cflags libs
  cflags="$("${pc[@]}" --cflags bullet sdl2)"
  libs="$("${pc[@]}" --libs --static SDL2_mixer sdl2 bullet libzip libpng sqlite3 zlib)"
  # emcc reads -lSDL2 and -lSDL2_mixer as a wish for its own ports, which
  # this emscripten cannot fetch: the prefix's archives go in by path.
  local libs_by_path="" lib
  for lib in $libs -ljpeg; do
    case "$lib" in
      -l*) [ -f "$prefix/lib/lib${lib#-l}.a" ] && lib="$prefix/lib/lib${lib#-l}.a" ;;
    esac
    libs_by_path+=" $lib"
  done
  # shellcheck disable=SC2086
  em++ -std=c++20 -O1 -fwasm-exceptions -sSUPPORT_LONGJMP=wasm -I"$prefix/include/SDL2" -isystem "$prefix/include" $cflags \
    "$here/prefix-check.cpp" -o "$out/prefix-check.js" $libs_by_path \
    '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall'
  "${node_run[@]}" "$out/prefix-check.js"
  touch "$stamp"
}

# Two lanes at once, half the jobs each: CMake's checks under emcc take about
# a second apiece and run one at a time, so SDL's lane waits mostly on them.
run_lane() {
  local name
  for name in "$@"; do build "$name"; done
}

start=$SECONDS
copy_headers
sdl_lane=() other_lane=()
while read -r name; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  case "$name" in
    libsdl2*) sdl_lane+=("$name") ;;
    *) other_lane+=("$name") ;;
  esac
done <"$here/packages.txt"
lane_jobs=$(( jobs > 1 ? jobs / 2 : 1 ))
JOBS_ALL=$jobs
jobs=$lane_jobs
run_lane "${sdl_lane[@]}" &
sdl_pid=$!
run_lane "${other_lane[@]}" &
other_pid=$!
lane_failed=0
wait "$sdl_pid" || lane_failed=1
wait "$other_pid" || lane_failed=1
jobs=$JOBS_ALL
[ $lane_failed -eq 0 ] || exit 1
check_prefix
echo "prefix ready in $prefix ($((SECONDS - start)) s)"
