#!/usr/bin/env bash
# Proves the Debian package: builds it from a finished build folder (or takes
# a .deb already made, such as a release's), installs it with apt-get as a
# user would, runs the installed velkor-cli against a simulated board, removes
# the package and checks that nothing of it is left.
#
#   packaging/ci-package.sh BUILD_DIR | DEB
#
# Needs root (apt-get, dpkg).  Changes the machine only for its own run: the
# package is removed again on success and on failure.
set -euo pipefail

if [[ $# -ne 1 || ! ( -f "$1/CPackConfig.cmake" || ( -f $1 && $1 == *.deb ) ) ]]; then
    echo "usage: $0 BUILD_DIR | DEB   (a configured and built velkor build folder, or a velkor .deb)" >&2
    exit 2
fi
export DEBIAN_FRONTEND=noninteractive

work=$(mktemp -d)
installedByUs=0
cleanUp() {
    if [[ $installedByUs -eq 1 ]]; then
        apt-get purge -y velkor >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanUp EXIT

fail() {
    echo "ci-package: FAILED: $*" >&2
    exit 1
}
step() { echo "== $*"; }

isInstalled() { dpkg-query -W -f='${db:Status-Status}' velkor 2>/dev/null | grep -qx installed; }

# A board in the configuration-file format, all 192 bytes zero.
writeBlankBoard() {
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<Arrays>'
        local node letter i
        for node in Configuration:c Modifier:m UsageID:u; do
            letter=${node#*:}
            node=${node%:*}
            echo "  <$node>"
            for ((i = 0; i < 64; ++i)); do echo "    <$letter$i>0</$letter$i>"; done
            echo "  </$node>"
        done
        echo '</Arrays>'
    } >"$1"
}

if [[ -d $1 ]]; then
    step "building the package"
    buildDir=$(cd "$1" && pwd)
    outDir="$buildDir/deb"
    rm -rf "$outDir"
    (cd "$buildDir" && cpack -G DEB -B "$outDir")
    debs=("$outDir"/velkor_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one velkor_*.deb in $outDir"
    deb=${debs[0]}
else
    outDir=$(cd "$(dirname "$1")" && pwd)
    deb="$outDir/$(basename "$1")"
fi
dpkg-deb --info "$deb"
packaged=$(dpkg-deb --contents "$deb")
echo "$packaged"

# A package left from an earlier run would turn the install into a no-op.
if isInstalled; then
    step "removing a velkor package installed before this run"
    apt-get remove -y velkor
fi

step "installing $(basename "$deb")"
# apt-get takes a local file only with a path; it also resolves the Depends.
(cd "$outDir" && apt-get install -y "./$(basename "$deb")")
installedByUs=1
isInstalled || fail "velkor is not installed after apt-get install"

expectedFiles=(
    /usr/bin/velkor-cli
    /usr/lib/udev/rules.d/70-velkor.rules
    /usr/share/applications/velkor.desktop
    /usr/share/icons/hicolor/scalable/apps/velkor.svg
    /usr/share/man/man1/velkor-cli.1.gz
    /usr/share/doc/velkor/copyright
    /usr/share/doc/velkor/changelog.Debian.gz
    /usr/share/lintian/overrides/velkor
)
# The desktop program is in the package whenever the build had the GUI.
if grep -q '\./usr/bin/velkor$' <<<"$packaged"; then
    expectedFiles+=(/usr/bin/velkor /usr/share/man/man1/velkor.1.gz /usr/share/metainfo/org.velkor.velkor.metainfo.xml
                    /usr/share/locale/de/LC_MESSAGES/velkor.mo /usr/share/locale/fr/LC_MESSAGES/velkor.mo)
fi
for f in "${expectedFiles[@]}"; do
    [[ -f $f ]] || fail "$f is missing after install"
done
mapfile -t installedFiles < <(dpkg -L velkor | while read -r f; do [[ -f $f ]] && echo "$f"; done)

step "every library the programs load comes from a package named in Depends"
depends=$(dpkg-query -W -f='${Depends}' velkor)
echo "Depends: $depends"
# The package names alone, one a line (alternatives and versions dropped).
dependNames=$(sed 's/([^)]*)//g; s/|/,/g' <<<"$depends" | tr ',' '\n' | tr -d ' ')
for program in /usr/bin/velkor-cli /usr/bin/velkor; do
    [[ -f $program ]] || continue
    unresolved=$(ldd "$program" | grep 'not found' || true)
    [[ -z $unresolved ]] || fail "$program: $unresolved"
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        library=$(ldd "$program" | awk -v n="$soname" '$1 == n { print $3 }')
        # dpkg knows a library by the path its package ships, which /lib and
        # /usr/lib aliasing can hide: ask for the path ldd found, then the real one.
        owner=$(dpkg -S "$library" 2>/dev/null | head -n1 | cut -d: -f1) || true
        [[ -n $owner ]] || owner=$(dpkg -S "$(readlink -f "$library")" 2>/dev/null | head -n1 | cut -d: -f1) || true
        [[ -n $owner ]] || fail "$program needs $soname ($library), which no package owns"
        grep -qxF "$owner" <<<"$dependNames" || fail "$program needs $soname from $owner, not in Depends"
        echo "$program: $soname <- $owner"
    done
done

if command -v desktop-file-validate >/dev/null; then
    step "desktop entry"
    desktop-file-validate --no-hints /usr/share/applications/velkor.desktop
else
    echo "(desktop-file-validate not installed: desktop entry not validated)"
fi

step "velkor-cli --version"
version=$(dpkg-query -W -f='${Version}' velkor)
version=${version%-*}  # without the Debian revision
reported=$(velkor-cli --version)
echo "$reported"
[[ $reported == "velkor-cli $version" ]] || fail "velkor-cli --version says '$reported', the package is $version"

step "velkor-cli against a simulated board"
boards="$work/boards"
mkdir "$boards"
writeBlankBoard "$boards/CI0001.xml"
listed=$(VELKOR_SIMULATOR="$boards" velkor-cli list)
echo "$listed"
[[ $listed == "CI0001"$'\t'"$boards/CI0001.xml" ]] || fail "velkor-cli list printed '$listed'"
VELKOR_SIMULATOR="$boards" velkor-cli read -o "$work/backup.xml"
velkor-cli check "$work/backup.xml"

step "removing the package"
apt-get remove -y velkor
isInstalled && fail "velkor is still installed after apt-get remove"
for f in "${installedFiles[@]}"; do
    [[ ! -e $f ]] || fail "$f is still there after removal"
done
# A package with a postrm stays known to dpkg until purged; purge it, so the
# machine is left as it was.
apt-get purge -y velkor
[[ $(dpkg-query -W -f='${db:Status-Status}' velkor 2>/dev/null || true) =~ ^(not-installed)?$ ]] ||
    fail "velkor is still known to dpkg after purge"
installedByUs=0

echo "ci-package: the package builds, installs, runs and removes cleanly"
