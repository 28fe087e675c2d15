# A player's evening: New Game, start the level, move the paddle, pause and
# go on, leave to the menu, raise the music volume in the options, leave them
# through "Exit" and quit with Escape. The settings file then holds the change.
. "$(dirname "$0")/lib.sh" "$1" "$2"

# The play field lies over the skin's dark background (no pixel of it above a
# quarter of white): the paddle, the ball and the messages are brighter.
bright_count() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 35% \
        -format "%[fx:round(mean*w*h)]" info:
}
bright() {
    [ "$(bright_count "$1" "$2" "$3" "${4:-1}" "${5:-1}")" -gt 0 ]
}
start_game
sleep 1.5
game_shot menu.png
bright menu.png 20 43 || fail "no arrow before \"New Game\""

press space
sleep 2
game_shot ready.png
bright ready.png 150 230 || fail "no paddle at its start"
! bright ready.png 20 230 || fail "paddle already at the left edge"

press space
xdotool keydown Left
sleep 0.4
xdotool keyup Left
game_shot moved.png
bright moved.png 0 230 130 1 || fail "the paddle did not move left"
! bright moved.png 165 230 || fail "the paddle's right end stayed"

# True when the play field waits for a serve: its second message line
# ("Esc: menu") is on screen.
shows_ready() {
    [ "$(bright_count "$1" 80 180 70 16)" -gt 60 ]
}

# A paused game stands still; so does one that lost its ball, which is
# served again before trying once more.
paused=""
for _ in 1 2 3 4; do
    press b
    sleep 0.5
    game_shot paused.png
    sleep 0.5
    game_shot paused-later.png
    if shows_ready paused-later.png; then
        press space
        continue
    fi
    if same_below_hud paused.png paused-later.png; then paused=1; break; fi
done
[ -n "$paused" ] || fail "the game did not pause"

# The paused game reads B after each 200 ms wait: a firm press resumes it.
resumed=""
for _ in 1 2 3 4; do
    press b 0.2
    game_shot running.png
    sleep 0.3
    game_shot running-later.png
    if ! same_below_hud running.png running-later.png || shows_ready running-later.png; then
        resumed=1
        break
    fi
done
[ -n "$resumed" ] || fail "the game did not go on"

# START asks before the game is left; Y leaves.
press Return
press y
pass_name_entry
sleep 0.5
game_shot back.png
# The menu offers the game left above "New Game", the arrow still on it.
bright back.png 20 56 && ! bright back.png 20 84 && [ "$(bright_count back.png 40 14 200 14)" -gt 100 ] ||
    fail "START did not lead back to the main menu, with \"Continue Level 1\""

press Down
press space
sleep 0.3
game_shot options.png
press Down
press Right
press Up
press Up
press space
sleep 0.3
game_shot saved.png
bright saved.png 20 84 || fail "not back in the main menu on \"Options\""

press Escape
expect_exit 0
expect_clean_log
grep -qxF "MusicVolume=75" tarvolin.cfg || fail "tarvolin.cfg lacks the change: $(cat tarvolin.cfg)"
[ "$(cat tarvolin.cfg)" = "Speed=200
MusicMode=0
MusicIndex=0
MusicVolume=75
FXVolume=100
Skin=
PlayMusic=true
ComputerPlayer=false
BallSpeed=1
PaddleSpeed=0
LevelSet=" ] || fail "tarvolin.cfg: $(cat tarvolin.cfg)"
echo "ok"
