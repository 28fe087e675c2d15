# On a 24-bit display the window shows exactly the colours of the game's
# 16-bit picture: every pixel of the menu's and of play's background, sampled
# from a screenshot of the window, is the shipped picture's colour cut to the
# game's 5, 6 and 5 bits and widened again as SDL widens them (low bits 0).
. "$(dirname "$0")/lib.sh" "$1" "$2"

[ "$(xdpyinfo | awk '/depth of root window/ {print $5}')" = "24" ] || fail "the display is not 24-bit"

# same_as_picture SHOT PICTURE WIDTH HEIGHT X Y: the rectangle of the game's
# screenshot against the same rectangle of a shipped picture.
same_as_picture() {
    area="$3x$4+$5+$6"
    convert "$1" -crop "$area" +repage -depth 8 rgb:shown.rgb
    convert "$RUN_DIR/data/images/$2" -crop "$area" +repage -depth 8 rgb:picture.rgb
    od -An -v -tu1 -w1 picture.rgb >picture.txt
    # One colour component a line, red, green, blue in turn: green has 6 bits.
    wrong=$(od -An -v -tu1 -w1 shown.rgb | paste - picture.txt |
        awk '{ cut = (NR % 3 == 2) ? 4 : 8; if ($1 != $2 - $2 % cut) ++n } END { print n + 0 }')
    [ -s shown.rgb ] && [ "$wrong" -eq 0 ] ||
        fail "$1: $wrong colour components differ from the 16-bit colours of $2 in $area"
}

start_game
sleep 1.5
game_shot menu.png
# Right of the menu's texts: the background alone.
same_as_picture menu.png menu.png 60 240 260 0

press space
sleep 1.5
game_shot play.png
# Between the bricks and the start message, before the serve.
same_as_picture play.png background.png 320 70 0 80
press Escape
press y
pass_name_entry
press Escape
expect_exit 0
