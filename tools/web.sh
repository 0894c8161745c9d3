#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson in the browser: installs what is missing (Debian's emscripten, Node.js and npm
# where there are none, the page's npm packages by `npm ci`), builds the core to WebAssembly and
# the page into build/web/ (a static folder any web server can host) with build/web/quorvanz.html
# beside it (one self-contained file that works from file://), and serves the folder on
# 127.0.0.1, printing the address.
#   tools/web.sh [--build] [--port N]
#   --build   build and stop
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_only=false
port=8026
while (($#)); do
    case $1 in
    --build) build_only=true ;;
    --port) port=$2; shift ;;
    *) echo "usage: tools/web.sh [--build] [--port N]" >&2; exit 2 ;;
    esac
    shift
done

missing=()
while read -r package; do
    [[ -z $package || $package == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done < <(cat "$root/tools/packages-run.txt" "$root/tools/packages-web.txt")
# Debian's nodejs and npm only where the machine has no Node.js of its own.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# Debian's emscripten finds acorn in Debian's module folder, also where `node` is another build.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
wasm="$root/build/wasm"
out="$root/build/web"
# Built for size: the core's WebAssembly is what every classroom's browser loads.
emcmake cmake -S "$root" -B "$wasm" -DQUORVANZ_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$wasm" --parallel "$(nproc)"

cd "$root/web"
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
    npm ci --no-audit --no-fund
fi
node tools/texts.mjs "$root/translations/quorvanz_en.ts" src src/generated/texts.ts
npx tsc --noEmit -p .
QUORVANZ_CORE="$wasm/quorvanz_core.mjs" QUORVANZ_WEB_OUT="$out" npx vite build --logLevel warn
node tools/single-file.mjs "$out" "$out/quorvanz.html"

wasm_bytes=$(stat -c %s "$wasm/quorvanz_core_wasm.wasm")
page_bytes=$(gzip -9 -c "$out/quorvanz.html" | wc -c)
echo "The core's WebAssembly: $wasm_bytes bytes; the whole page gzipped: $page_bytes bytes"
echo "The folder to host: $out"
echo "One file for a USB stick or a learning platform: $out/quorvanz.html"
$build_only && exit 0

echo "Serving the page at http://127.0.0.1:$port/ (Ctrl+C stops)"
QUORVANZ_WEB_OUT="$out" exec npx vite preview --host 127.0.0.1 --port "$port" --strictPort
