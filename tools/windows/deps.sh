#!/usr/bin/env bash
# deps.sh: builds Qt (Core, Gui, Widgets, Test) and libjpeg for 64-bit Windows, static, from
# Debian's own source packages, into a cache folder kept between runs; prints that folder last.
# A second run finds the folder's stamp and costs nothing. QUORVALE_CACHE_DIR moves the cache.
# With --folder it only prints the folder this machine's recipe builds into.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

# The source packages, pinned for each Debian release to that release's own: Qt's build runs
# Debian's own moc, uic and rcc, which must be of the same Qt release as the sources.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $release in
bookworm) qt_source=qt6-base=6.4.2+dfsg-10 jpeg_source=libjpeg-turbo=1:2.1.5-2 ;;
trixie) qt_source=qt6-base=6.8.2+dfsg-9+deb13u2 jpeg_source=libjpeg-turbo=1:2.1.5-4 ;;
*)
    echo "deps: no sources pinned for Debian ${release:-of no code name} (bookworm, trixie)" >&2
    exit 1
    ;;
esac
qt_release=${qt_source#*=}
qt_release=${qt_release%%+*}

cache=${QUORVALE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvale}
name="windows-qtbase-${qt_source#*=}-libjpeg-turbo-${jpeg_source#*=1:}"
toolchain="$repo/cmake/mingw-w64.cmake"

# Qt without everything the game does not use. Debian's +dfsg tarballs drop the Wintab headers
# (tabletevent).
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_tabletevent=OFF
)
# Smaller code for a program whose speed is the event loop's and the raster engine's, and,
# below, the parts of Qt that a game of one window and two dialogs never reaches: the linker
# keeps most of them otherwise, through the virtual tables and meta-objects that name them.
# (Item views stay: the Fusion and Windows styles use them unconditionally.)
qt_options+=(
    -DFEATURE_optimize_size=ON
    -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_undoview=OFF
    -DFEATURE_columnview=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_listwidget=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_sessionmanager=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_filesystemmodel=OFF
    -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
    -DFEATURE_mimetype=OFF -DFEATURE_xmlstreamwriter=OFF -DFEATURE_process=OFF
    -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_gestures=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_splitter=OFF -DFEATURE_toolbox=OFF -DFEATURE_whatsthis=OFF
    -DFEATURE_hijricalendar=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_sha3_fast=OFF -DFEATURE_filesystemwatcher=OFF -DFEATURE_commandlineparser=OFF
)
case $qt_release in
6.4.*)
    # 6.4's Direct2D needs the Wintab headers too, and a static 6.4 with DirectWrite 3 leaves
    # a font database class unresolved when the game links.
    qt_options+=(-DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF)
    # Nothing of the game's uses these (nor, below, does 6.8 without its Windows 11 style).
    qt_options+=(-DFEATURE_graphicsview=OFF -DFEATURE_commandlinkbutton=OFF)
    ;;
6.8.*)
    # 6.8's Windows font database does not build without DirectWrite, nor DirectWrite without
    # Direct2D; Direct2D 1.1 only adds a platform plug-in the game does not use. Without
    # DirectWrite 3 Qt keeps its GDI font database, which the game's layout is made for, as
    # with 6.4.
    qt_options+=(-DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF -DFEATURE_directwrite3=OFF)
    # Its XML reader needs a part of the writer: that stays (the later option wins).
    qt_options+=(-DFEATURE_xmlstreamwriter=ON)
    # Without the Windows 11 style, Qt on Windows 11 takes the windowsvista style, as on
    # Windows 10 and under Wine (which reports Windows 10). That style alone needed style
    # sheets (it asks the application for its sheet), the graphics view and the command link
    # button, which then stay out as on 6.4. 6.8.2 names the feature but builds the style
    # whatever it says: a patch of its own (tools/windows/patches/6.8/) makes the style's
    # plug-in follow it.
    qt_options+=(-DFEATURE_style_windows11=OFF -DFEATURE_graphicsview=OFF
        -DFEATURE_commandlinkbutton=OFF)
    # What else keeps 6.8's program within its 10 MB (6.4's is within it without these).
    # Intel CET's branch markers, which 6.8 compiles in wherever GCC takes -fcf-protection:
    # an endbr64 at every function, which Windows never checks (its CET is the shadow stack
    # alone, which needs no code). The item views, combo boxes and completers, which no
    # window of the game's has; 6.8's windowsvista style used them without a guard, which a
    # patch adds. The Direct3D back ends of the GPU interface, which a Qt without OpenGL
    # draws widgets without, and the table of monitor makers' names (a screen's maker is then
    # its three-letter code), each behind a switch of its own that a patch adds. FreeType's
    # drivers for fonts that Windows does not use (X11's bitmaps, PFR, Type 42, CID-keyed,
    # signed distance fields), taken off its list by a patch.
    qt_options+=(-DFEATURE_intelcet=OFF -DFEATURE_itemviews=OFF)
    qt_cxx_defines=(-DQT_NO_RHI_DIRECT3D -DQT_NO_EDID_VENDOR_TABLE)
    # HarfBuzz without what Qt's text layout never reaches: Qt gives it the font's glyph
    # metrics and kerning itself and has it read the layout tables (GSUB, GPOS), so Apple's
    # tables, colour, bitmaps, CFF outlines, drawing, math, variations, vertical text, names and
    # its debugging aids stay out. The shaping of the game's text is the same
    # (tests/windows/tst_wine_tahoma.cpp).
    qt_cxx_defines+=(-DHB_NO_AAT -DHB_NO_COLOR -DHB_NO_BITMAP -DHB_NO_CFF -DHB_NO_DRAW
        -DHB_NO_PAINT -DHB_NO_MATH -DHB_NO_META -DHB_NO_METRICS -DHB_NO_VAR -DHB_NO_VERTICAL
        -DHB_NO_NAME -DHB_NO_STYLE -DHB_NO_OT_FONT_GLYPH_NAMES -DHB_NO_FACE_COLLECT_UNICODES
        -DHB_NO_LAYOUT_COLLECT_GLYPHS -DHB_NO_LAYOUT_FEATURE_PARAMS -DHB_NO_LAYOUT_UNUSED
        -DHB_NO_BUFFER_MESSAGE -DHB_NO_BUFFER_SERIALIZE -DHB_NO_BUFFER_VERIFY -DHB_NO_SETLOCALE
        -DHB_NO_ERRNO -DHB_NO_ATEXIT)
    qt_options+=("-DCMAKE_CXX_FLAGS=${qt_cxx_defines[*]}")
    ;;
esac
# 6.4 leaves the run-time choice of OpenGL library on when OpenGL is off, and fails.
qt_options+=(-DFEATURE_dynamicgl=OFF)
# Regular expressions without PCRE2's machine-code compiler (Qt's own C code is its bundled
# libraries, and only PCRE2 reads this): some 0.15 MB of code for patterns the game never
# matches often, such as the one Qt's Windows font database reads the font registry with.
qt_options+=(-DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT)
# SIMD would need nasm, and the game decodes one small picture.
jpeg_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
)

# Changes made to Qt's sources before it is built (tools/windows/patches/), then those for
# one Qt release alone (tools/windows/patches/6.8/ and so on).
qt_patches=("$here"/patches/qtbase-*.patch)
if [ -d "$here/patches/${qt_release%.*}" ]; then
    qt_patches+=("$here/patches/${qt_release%.*}"/qtbase-*.patch)
fi

# The stamp records what the folder was built from; the folder's name ends in a digest of that
# record, so that other sources, options or patches build a folder of their own beside it.
recipe=$(printf '%s\n' "$qt_source" "$jpeg_source" "${qt_options[@]}" "${jpeg_options[@]}" \
    "$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)" \
    "$(cat "${qt_patches[@]}" | sha256sum | cut -c1-16)")
name="$name-$(sha256sum <<<"$recipe" | cut -c1-8)"
prefix="$cache/$name"
stamp="$prefix/.built-from"
if [ "${1:-}" = --folder ]; then
    echo "$prefix"
    exit 0
fi
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.$name.lock"
if ! flock -n 9; then
    echo "deps: another build of $name is running; waiting for it" >&2
    flock 9
fi
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    echo "$prefix"
    exit 0
fi

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ "${host_qt%%+*}" != "$qt_release" ]; then
    echo "deps: Debian's Qt is ${host_qt:-not installed}; the Windows build needs its tools" \
        "at release $qt_release" >&2
    exit 1
fi

bash "$here/deb_src.sh" "$qt_source" "$jpeg_source"

rm -rf "$prefix"
# The sources and build folders stay after a failure, so that the next run goes on from there.
work="$cache/.$name.work"
mkdir -p "$work"
cd "$work"

if [ ! -f sources-unpacked ]; then
    echo "deps: fetching $qt_source $jpeg_source" >&2
    rm -rf ./*
    # As root apt downloads unsandboxed anyway (its _apt user cannot enter a home folder).
    apt_options=(-qq)
    [ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
    apt-get source "${apt_options[@]}" "$qt_source" "$jpeg_source" >fetch.log 2>&1 ||
        { cat fetch.log >&2; exit 1; }
    touch sources-unpacked
fi
qt_dir=$(echo "$work"/qt6-base-*/)
if [ ! -f patched ]; then
    for patch in "${qt_patches[@]}"; do
        patch -d "$qt_dir" -p1 --forward --quiet <"$patch" ||
            { echo "deps: $patch does not apply to $qt_source" >&2; exit 1; }
    done
    touch patched
fi
jpeg_dir=$(echo "$work"/libjpeg-turbo-*/)

echo "deps: building libjpeg-turbo" >&2
{
    cmake -G Ninja -S "$jpeg_dir" -B jpeg-build -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${jpeg_options[@]}" -Wno-dev &&
        cmake --build jpeg-build && cmake --install jpeg-build
} >jpeg.log 2>&1 || { tail -n 40 jpeg.log >&2; exit 1; }

echo "deps: building Qt $qt_release (about 12 minutes on two cores)" >&2
cmake -G Ninja -S "$qt_dir" -B qt-build -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >qt-configure.log 2>&1 ||
    { tail -n 40 qt-configure.log >&2; exit 1; }
cmake --build qt-build >qt-build.log 2>&1 || { grep -m 20 -B 2 -A 8 'FAILED' qt-build.log >&2; exit 1; }
cmake --install qt-build >/dev/null

# The licences of what the game links from these builds, for the Windows package.
licences="$prefix/share/licenses"
copy_licence() { # component, source folder, files relative to it
    local component=$1 from=$2
    shift 2
    mkdir -p "$licences/$component"
    for file in "$@"; do
        cp "$from/$file" "$licences/$component/"
    done
}
# 6.8 keeps the Unicode data's and SipHash's licences with the others. Qt's GUI carries an sRGB
# colour profile under a licence of its own.
case $qt_release in
6.4.*) qt_own_licences=(src/corelib/text/UNICODE_LICENSE.txt src/corelib/tools/LICENSE.siphash) ;;
*) qt_own_licences=(LICENSES/Unicode-DFS-2016.txt LICENSES/Unicode-3.0.txt LICENSES/CC0-1.0.txt) ;;
esac
copy_licence qtbase "$qt_dir" LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt \
    debian/copyright "${qt_own_licences[@]}" \
    src/gui/painting/QIMAGETRANSFORM_LICENSE.txt src/gui/painting/XCONSORTIUM_LICENSE.txt
third="$qt_dir/src/3rdparty"
if [ -d "$third/icc" ]; then copy_licence qtbase-icc "$third/icc" LICENSE.txt; fi
copy_licence qtbase-freetype "$third/freetype" LICENSE.txt ZLIB-LICENSE.txt BDF-LICENSE.txt \
    PCF-LICENSE.txt
copy_licence qtbase-harfbuzz "$third/harfbuzz-ng" COPYING
copy_licence qtbase-libpng "$third/libpng" LICENSE
copy_licence qtbase-pcre2 "$third/pcre2" LICENCE LICENCE-SLJIT
copy_licence qtbase-zlib "$third/zlib" LICENSE
copy_licence qtbase-double-conversion "$third/double-conversion" LICENSE
copy_licence qtbase-md4c "$third/md4c" LICENSE.md
copy_licence qtbase-tinycbor "$third/tinycbor" LICENSE
copy_licence qtbase-easing "$third/easing" LICENSE
copy_licence qtbase-blake2 "$third/blake2" COPYING
copy_licence qtbase-rfc6234 "$third/rfc6234" LICENSE
copy_licence qtbase-sha3 "$third/sha3" BRG_ENDIAN_LICENSE CC0_LICENSE
copy_licence libjpeg-turbo "$jpeg_dir" LICENSE.md README.ijg debian/copyright

echo "$recipe" >"$stamp"
cd "$cache"
rm -rf "$work"
du -sh "$prefix" | sed 's/^/deps: built, /' >&2
echo "$prefix"
