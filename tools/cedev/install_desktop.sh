#!/bin/bash
# The desktop installation as a new player runs it (`make install-desktop`):
# the handheld goes into its cradle, the game's installer helper installs the
# game and cleans an old version off it, TallyoPC is installed on the desktop
# and started on every connection, and TallyoSetup puts the score account on
# the handheld. It ends by saying what it did and what to do next.
#
#   install_desktop.sh BUILD DEVICE DESKTOP
#
# Without a display the programs run headless: their dialogs go to a trace
# file and take their first answers. TallyoSetup then needs the account from
# ACCOUNT=name+password (the same text the handheld stores); without it the
# account is left for later.
set -u
build=$1 device=$2 desktop=$3
cedev=$build/tools/cedev/cedev
tallyo=$build/tools/tallyo/tallyo

say() { echo "install-desktop: $*"; }
fail() {
    say "$* -- stopped; nothing after this step was done."
    exit 1
}

headless=
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    headless=yes
    mkdir -p "$desktop"
    export TEEL_HEADLESS=1 TEEL_TRACE="$desktop/install-trace.txt"
    : >"$TEEL_TRACE"
    say "no display: running headless (dialogs and messages are written to $TEEL_TRACE)"
fi

say "putting the handheld $device into its cradle"
"$cedev" cradle --no-autostart --device "$device" --desktop "$desktop" || fail "the handheld could not be cradled"

say "running the game's installation (Lodestep)"
"$build/tools/lodestep-run/lodestep-run" --desktop "$desktop" --device "$device" ||
    fail "the game's installation did not finish"

say "installing TallyoPC on the desktop $desktop"
"$cedev" init-desktop --desktop "$desktop" || fail "TallyoPC could not be installed"

say "setting up the score account (TallyoSetup)"
script=
if [ -n "$headless" ] && [ -n "${ACCOUNT:-}" ]; then
    # The focus starts in the user name; two "down" moves reach the password.
    script=$(mktemp)
    trap 'rm -f "$script"' EXIT
    printf 'at 150 text %s\nat 200 key down down\nat 250 text %s\nat 300 key enter down\n' \
        "${ACCOUNT%%+*}" "${ACCOUNT#*+}" >"$script"
fi
env TEEL_DESKTOP="$desktop" ${script:+TEEL_SCRIPT="$script"} "$build/desktop/setup/TallyoSetup" ||
    fail "TallyoSetup did not run"

# What the installation left, read back from the handheld and the desktop.
account=$("$tallyo" --device "$device" account 2>/dev/null | sed -n 's/^user: *//p' | head -n 1)
[ "$account" = "(none)" ] && account=
server=$("$cedev" reg --device "$desktop" get 'Software\Apps\ORVANE Tallyo' ScoreServer 2>/dev/null | tail -n 1)
case "$server" in http://* | https://*) ;; *) server=http://127.0.0.1:8080 ;; esac
companion=$("$cedev" reg --device "$desktop" get \
    'SOFTWARE\Microsoft\Windows CE Services\AutoStartOnConnect' Tallyo 2>/dev/null | tail -n 1)

echo
say "done."
echo "  handheld $device:"
echo "    the game in \\Vareded\\, the score library in \\Windows\\TallyoCE.dll"
if [ -n "$account" ]; then
    echo "    score account: $account"
else
    echo "    score account: none yet -- run TallyoSetup again (TEEL_DESKTOP=$desktop $build/desktop/setup/TallyoSetup)"
    if [ -n "$headless" ] && [ -z "${ACCOUNT:-}" ]; then
        echo "    (headless: give it as ACCOUNT=name+password, e.g. make install-desktop ACCOUNT=bob+secret)"
    elif [ -n "$headless" ]; then
        said=$(grep -A1 '^msgbox "TallyoSetup"' "$TEEL_TRACE" | tail -n 2 | tr '\n' ' ' | sed 's/^msgbox "TallyoSetup" //; s/ -> [a-z]* *$//')
        [ -n "$said" ] && echo "    TallyoSetup said: $said"
        echo "    (the account is checked with the score server: is it running? make serve)"
    fi
fi
echo "  desktop $desktop:"
echo "    TallyoPC started whenever the handheld is cradled: ${companion:-not registered}"
[ -n "$headless" ] && echo "    ran headless; what the dialogs showed is in $TEEL_TRACE"
echo
echo "Next:"
echo "  make serve                  # the score server, unless $server already runs"
echo "  $cedev run --device $device teeline2"
echo "                              # play a round on the handheld"
echo "  $cedev cradle --device $device --desktop $desktop"
echo "                              # cradle the handheld: TallyoPC sends your scores and fetches the rankings"
echo "  $server/leaderboard/Teeline2"
echo "                              # the leaderboard"
