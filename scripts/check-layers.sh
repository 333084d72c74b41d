#!/usr/bin/env bash
# Fails when an include runs the wrong way between the layers: platform stand-ins and engine
# (kivlib/) -> shell (shell/) -> main menu (Shared/) -> card framework (Card/*.h, Casino/) -> games
# (Card/<game>/ with the folders inside it) -> program (app/). Tools and tests are held to the layers
# they build on. Families are named as in Card/CMakeLists.txt: a shared family (Card/trick/) stands
# between the framework and the games; in a member family (Card/solitaire/) each folder inside is a
# member that sees its own folder and its family's, and the member "collection" sees them all. A
# game's art tool (tools/<game>art) reads its game's pictures header (a game of the tests' too).
# Usage: scripts/check-layers.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders=()
for f in kivlib shell Shared Card Casino app tools bench tests; do [ -d "$f" ] && folders+=("$f"); done

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" |
awk '
# The layer a source file or an included header belongs to.
function layer(path,   n, part) {
    n = split(path, part, "/")
    if (path ~ /^kivlib\/platform\/sdl\//) return "sdl"
    if (path ~ /^kivlib\/platform\/headless\//) return "headless"
    if (part[1] == "kivlib") return "kivlib"
    if (part[1] == "shell") return "shell"
    if (part[1] == "Shared") return "mainmenu"
    if (part[1] == "Casino") return "cardcore"
    if (part[1] == "Card") {
        if (n <= 2) return "cardcore"
        if (part[2] in sharedFamily) return "cardfamily"
        if (part[2] in memberFamily && n > 3) return "game:" part[2] "/" part[3]
        return "game:" part[2]
    }
    if (part[1] == "app" || part[1] == "tools" || part[1] == "bench") return part[1]
    # Test players and the starts of the program or its card shell in a real window.
    if (path ~ /^tests\/support\/program\//) return "tests/support/program"
    # Stand-ins of shell parts for tests: a stub game and shell, cards written as text.
    if (path ~ /^tests\/support\/shell\//) return "tests/support/shell"
    if (part[1] == "tests") return n > 2 ? "tests/" part[2] : "tests"
    return ""
}
function allow(from, list,   i, n, item) {
    n = split(list, item, " ")
    for (i = 1; i <= n; i++) allowed[from, item[i]] = 1
}
BEGIN {
    sharedFamily["trick"] = 1
    memberFamily["solitaire"] = 1
    allow("kivlib", "kivlib")
    allow("sdl", "kivlib sdl")
    allow("headless", "kivlib headless")
    allow("shell", "kivlib shell")
    allow("mainmenu", "kivlib shell mainmenu")
    allow("cardcore", "kivlib shell mainmenu cardcore")
    allow("cardfamily", "kivlib shell cardcore cardfamily")
    allow("game", "kivlib shell cardcore cardfamily")
    allow("app", "kivlib sdl shell mainmenu cardcore cardfamily game app")
    # The card-art tool numbers its pictures as the shell does.
    allow("tools", "kivlib shell tools")
    allow("bench", "kivlib headless shell mainmenu cardcore cardfamily game tests/support")
    # The tests make their sounds with the synthesiser of the sound tool.
    allow("tests/support", "kivlib headless tests/support tools")
    allow("tests/support/shell", "kivlib headless shell tests/support tests/support/shell")
    allow("tests/support/program", "kivlib headless sdl shell mainmenu cardcore cardfamily game app tests/support tests/support/shell tests/support/program")
    allow("tests/kivlib", "kivlib headless tests/support tests/kivlib")
    allow("tests/tools", "kivlib headless shell tests/support tests/tools tools")
    allow("tests/shell", "kivlib headless shell tests/support tests/support/shell tests/kivlib tests/shell")
    allow("tests/crash", "kivlib headless sdl shell tests/support tests/crash")
    allow("tests/window_xvfb", "kivlib headless sdl tests/support tests/kivlib tests/window_xvfb")
    allow("tests/scene_xvfb", "kivlib headless sdl tests/support tests/kivlib tests/scene_xvfb")
    allow("tests/shell_xvfb", "kivlib headless sdl shell tests/support tests/support/shell tests/support/program tests/shell tests/shell_xvfb")
    # Tests of the games and of the whole program may use every layer but the SDL stand-in.
    allow("tests/Card", "kivlib headless shell mainmenu cardcore cardfamily game app tests/support tests/support/shell tests/support/program tests/kivlib tests/shell tests/Card")
    allow("tests/Casino", "kivlib headless shell mainmenu cardcore tests/support tests/Casino")
    # The fuzz harnesses each read through the layer that holds the reader.
    allow("tests/fuzz", "kivlib headless shell mainmenu cardcore cardfamily game app tests/fuzz")
    # The whole program in a real window: the SDL stand-in too.
    allow("tests/app_xvfb", "kivlib headless sdl shell mainmenu cardcore cardfamily game app tests/support tests/support/shell tests/support/program tests/app_xvfb")
    allow("tests/card_xvfb", "kivlib headless sdl shell mainmenu cardcore cardfamily game app tests/support tests/support/shell tests/support/program tests/card_xvfb")
    bad = 0
}
{
    file = $0; sub(/:.*/, "", file)
    line = $0; sub(/^[^:]*:/, "", line); number = line; sub(/:.*/, "", number)
    header = line; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    from = layer(file); to = layer(header)
    if (to == "") next  # a header beside the file
    # A game sees its own folder; a member its own and that of its family; the collection every
    # member of its family.
    if (from ~ /^game:/ && (to == from || index(from, to "/") == 1)) next
    if (from ~ /\/collection$/ && index(to, substr(from, 1, length(from) - length("collection"))) == 1) next
    # The art tool of a game, tools/<game>art, reads the picture numbers of that game,
    # Card/<game>/<game>pictures.h, and nothing else of it.
    if (from == "tools" && split(file, source, "/") > 2 && split(header, target, "/") == 3 &&
        target[1] == "Card" && source[2] == target[2] "art" && target[3] == target[2] "pictures.h") next
    # A game of the tests, tests/Card/<game>/, has its art tool the same way.
    if (from == "tools" && split(file, source, "/") > 2 && split(header, target, "/") == 4 &&
        target[1] == "tests" && target[2] == "Card" && source[2] == target[3] "art" &&
        target[4] == target[3] "pictures.h") next
    fromKind = from ~ /^game:/ ? "game" : from
    toKind = to ~ /^game:/ ? "game" : to
    if ((fromKind, toKind) in allowed) next
    printf "%s:%s: %s (%s) includes %s (%s)\n", file, number, file, from, header, to
    bad = 1
}
END { exit bad }
'
echo "Layers: every include runs downwards."
