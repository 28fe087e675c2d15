# A game lost without touching the paddle: each ball is served and left to
# fall, the game-over screen shows the final score, Select leads to the name
# entry, and the game is in "scores.cfg" at once; a name typed on the
# keyboard is kept when the entry is confirmed, and the table follows.
. "$(dirname "$0")/lib.sh" "$1" "$2"
start_game
sleep 1.5
press space
sleep 1

lose_game 0.7
game_shot gameover.png
[ -e scores.cfg ] && fail "scores.cfg written before the game-over screen was left"

press space
sleep 0.5
game_shot nameentry.png
[ "$(bright_count nameentry.png 40 10 150 24)" -gt 200 ] || fail "no name entry"
[ -e scores.cfg ] || fail "no scores.cfg once the name entry shows"
grep -qx '1\.Score=[1-9][0-9]*' scores.cfg || fail "scores.cfg lacks the score: $(cat scores.cfg)"
grep -qxF '1.Level=1' scores.cfg || fail "scores.cfg lacks the level: $(cat scores.cfg)"
grep -qxF '1.Name="PLAYER"' scores.cfg || fail "scores.cfg lacks the first name: $(cat scores.cfg)"
score=$(sed -n 's/^1\.Score=//p' scores.cfg)

for key in t u x; do press "$key"; done
game_shot typed.png
press space
sleep 0.5
game_shot highscores.png
[ "$(bright_count highscores.png 40 2 150 26)" -gt 200 ] || fail "no high-score table"
grep -qxF '1.Name="TUX"' scores.cfg || fail "the typed name is not kept: $(cat scores.cfg)"
grep -qxF 'LastName="TUX"' scores.cfg || fail "the last name is not kept: $(cat scores.cfg)"
grep -qxF "1.Score=$score" scores.cfg || fail "the score changed: $(cat scores.cfg)"

# Escape steps back to the main menu, and out of the game from there.
press Escape
press Escape
expect_exit 0
expect_clean_log
echo "ok"
