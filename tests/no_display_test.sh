#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display, the program says so in one line and exits with status 1:
# no core dump and no page of Qt messages. --help works there too, and an unknown option or a bad
# value is one line and status 2.  no_display_test.sh PROGRAM
set -uo pipefail
program=$1
check() {
    local what=$1
    shift
    local err status
    err=$(env "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 1 ]]; then
        echo "$what: exit status $status, expected 1"; return 1
    fi
    if [[ $(printf '%s\n' "$err" | wc -l) -ne 1 || $err != *xvfb-run* ]]; then
        echo "$what: expected one line naming xvfb-run, got:"; printf '%s\n' "$err"; return 1
    fi
    echo "$what: $err"
}
failed=0
check "no display variable" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM || failed=1
check "display without a server" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:199 || failed=1

# --help needs no display; an unknown option is one line and status 2.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 \
    "$program" --help 2>&1)
status=$?
if [[ $status -ne 0 || $help != *Strg+Q* || $help != *--zoom* || $help != *F11* ]]; then
    echo "--help: exit status $status, expected 0 and the keys; got:"; printf '%s\n' "$help"
    failed=1
else
    echo "--help: lists the keys"
fi
# --version: the name and version, status 0, no display needed.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1)
status=$?
name='^quorvanz \(Sichtbarkeit der Quorvanz\) [0-9]+\.[0-9]+$'
if [[ $status -ne 0 || ! $version =~ $name ]]; then
    echo "--version: exit status $status, expected 0 and the name and version; got:"
    printf '%s\n' "$version"
    failed=1
else
    echo "--version: $version"
fi
# An unknown option or a bad value: one line naming the argument and --help, status 2.
for bad in "--bogus" "--zoom 7" "--zoom=0,2" "--zoom" "--lang fr"; do
    # shellcheck disable=SC2086 # the option and its value are two words
    err=$(env -u DISPLAY LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 "$program" $bad 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 2 || $(printf '%s\n' "$err" | wc -l) -ne 1 || $err != *--help* ]]; then
        echo "$bad: exit status $status, expected 2 and one line naming --help; got:"
        printf '%s\n' "$err"
        failed=1
    else
        echo "$bad: $err"
    fi
done
# A single-dash word that is not one of Qt's documented options is refused and named, the
# program's own options written with one dash too (not their values).
for row in "-fullscreen|-fullscreen" "-diagram|-diagram" "-x|-x" "-|-" "-zoom 2|-zoom" \
           "-lang en|-lang"; do
    IFS='|' read -r bad named <<<"$row"
    # shellcheck disable=SC2086 # the option and its value are two words
    err=$(env -u DISPLAY LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 "$program" $bad 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 2 || $err != "quorvanz: unbekannte Option: $named. Hilfe: quorvanz --help" ]]; then
        echo "$bad: exit status $status, expected 2 and the option named; got:"
        printf '%s\n' "$err"
        failed=1
    else
        echo "$bad: $err"
    fi
done
# A platform that Qt does not have is named, with those it has; one it has needs no display.
err=$(env DISPLAY=:199 LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 "$program" -platform nosuch 2>&1 >/dev/null)
status=$?
if [[ $status -ne 2 || $(printf '%s\n' "$err" | wc -l) -ne 1 ||
      $err != "quorvanz: unbekannte grafische Plattform: nosuch. Vorhanden: "*xcb* ]]; then
    echo "-platform nosuch: exit status $status, expected 2 and the platform named; got:"
    printf '%s\n' "$err"
    failed=1
else
    echo "-platform nosuch: $err"
fi
# (still running after 5 s, ended by timeout: status 124)
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$program" -platform offscreen 2>&1)
status=$?
if [[ $status -ne 124 ]]; then
    echo "-platform offscreen without a display: exit status $status, expected it running; got:"
    printf '%s\n' "$err"
    failed=1
else
    echo "-platform offscreen without a display: runs"
fi
# A value of 100 kB is cut short; its invalid bytes and control characters are shown escaped, so
# the line is text on any terminal; an empty value is named as such.
long=$(head -c 100000 /dev/zero | tr '\0' 7)
forty=${long:0:40}
bad_bytes=$(printf 'x\377\033[2Jy')
for row in "long|--zoom=$long|(0,5 bis 4): $forty…. Hilfe|ungültiger Wert" \
           "invalid bytes|--lang=$bad_bytes|x\\xff\\x1b[2Jy|unbekannte Sprache" \
           "empty zoom|--zoom=|leerer Wert für --zoom|leerer Wert" \
           "empty lang|--lang=|leerer Wert für --lang|leerer Wert"; do
    IFS='|' read -r what argument part message <<<"$row"
    err=$(env -u DISPLAY LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 "$program" "$argument" 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 2 || ${#err} -gt 200 || $err != *"$message"* || $err != *"$part"* ||
          $err == *$'\033'* || $err == *":."* ]]; then
        echo "$what: exit status $status, expected 2 and a short line saying what is wrong; got:"
        printf '%s\n' "${err:0:300}" | cat -v
        failed=1
    else
        echo "$what: $err" | cat -v
    fi
done
exit $failed
