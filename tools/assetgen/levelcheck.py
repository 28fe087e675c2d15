"""Checks that a level can be finished.

`unreachable` walks from below the grid through every cell that is not a
fixed brick: a breakable brick that the walk cannot reach is sealed in and
would make the level endless.

`trapping_fixed` finds fixed bricks that can catch the ball for good. The
ball reflects once per brick it overlaps and tests again on the next Step,
so a ball pushed deep into a fixed brick (by a neighbouring brick's
reflection, or by the wall beside it) flips back and forth inside it
forever. Fixed bricks are therefore free-standing posts: not in the top row
or the outer columns, and with no other brick among their eight neighbours.

`autoplay` replays the parts of the game's Step that the ball and the
computer player go through (the ball's move, the paddle put under the ball,
the bounce off the paddle, the brick hits and the lost ball; power-ups left
out) with the game's float precision and reports how many Steps the computer
player needs to clear the level from a given launch angle, or None.
"""
import math
import struct
from collections import deque

COLUMNS, ROWS = 20, 10
FIXED = "#"
EMPTY = "."


def unreachable(rows):
    """Cells (row, column) of breakable bricks that no ball can reach."""
    seen = set()
    queue = deque((ROWS, c) for c in range(COLUMNS))
    while queue:
        r, c = queue.popleft()
        for nr, nc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if 0 <= nr < ROWS and 0 <= nc < COLUMNS and (nr, nc) not in seen \
                    and rows[nr][nc] != FIXED:
                seen.add((nr, nc))
                queue.append((nr, nc))
    return [(r, c) for r in range(ROWS) for c in range(COLUMNS)
            if rows[r][c] not in (EMPTY, FIXED) and (r, c) not in seen]


def trapping_fixed(rows):
    """Cells (row, column) of fixed bricks that could trap the ball."""
    bad = []
    for r in range(ROWS):
        for c in range(COLUMNS):
            if rows[r][c] != FIXED:
                continue
            crowded = any(rows[nr][nc] != EMPTY
                          for nr in range(max(0, r - 1), min(ROWS, r + 2))
                          for nc in range(max(0, c - 1), min(COLUMNS, c + 2))
                          if (nr, nc) != (r, c))
            if r == 0 or c in (0, COLUMNS - 1) or crowded:
                bad.append((r, c))
    return bad


def _f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def _set_angle(a):
    a = _f32(a)
    while a < 0:
        a = _f32(a + 360)
    while a >= 360:
        a = _f32(a - 360)
    if a < 30:
        a = 30.0
    elif 150 < a <= 180:
        a = 150.0
    elif 180 < a < 210:
        a = 210.0
    elif 330 < a < 360:
        a = 330.0
    elif 80 <= a <= 110:
        a = 80.0 if a < 90 else 110.0
    return _f32(a)


def _lround(v):
    return int(math.floor(v + 0.5)) if v >= 0 else -int(math.floor(-v + 0.5))


NO_HIT, LEFT, TOP, RIGHT, BOTTOM = range(5)


def _hit_side(x, y, rx, ry, rw, rh):
    bx, by = _lround(x) - 3, _lround(y) - 3
    if not (bx <= rx + rw - 1 and rx <= bx + 5 and by <= ry + rh - 1 and ry <= by + 5):
        return NO_HIT
    tx = int(x)
    if tx < rx:
        return LEFT
    if tx >= rx + rw:
        return RIGHT
    return BOTTOM if int(y) >= ry + rh // 2 else TOP


def _paddle_hit_angle(p, width):
    h = width // 2
    if p < h:
        return (h - p - 1) * 50.0 / (width - h - (width % 2) - 1)
    return (p - h) * -50.0 / (width - h - 1)


def launch_angles():
    """Every distinct direction the game can start a ball in: whole degrees
    from 47 to 135, after the no-steep band folds 80-110 onto its edges."""
    return sorted({_set_angle(a) for a in range(47, 136)})


def autoplay(rows, launch_angle, paddle_width, paddle_height=8, ball_height=6,
             max_steps=100000):
    """Steps until the computer player clears the level, or None."""
    kinds = {}
    for r in range(ROWS):
        for c in range(COLUMNS):
            code = rows[r][c]
            if code == FIXED:
                kinds[(r, c)] = 10
            elif code != EMPTY:
                kinds[(r, c)] = int(code)
    breakable = sum(1 for k in kinds.values() if k != 10)
    paddle_x, paddle_y = 133, 226
    x, y = float(paddle_x + paddle_width // 2), float(paddle_y - ball_height - 1)
    angle = _set_angle(launch_angle)
    for step in range(1, max_steps + 1):
        # The ball's move, off the walls; past the bottom edge it is lost.
        d = angle * 3.1415927
        nx = _f32(x + math.cos(d / 180) * 2.0)
        ny = _f32(y + math.sin(d / -180) * 2.0)
        if nx - 3 < 0:
            angle, x, y = _set_angle(540 - angle), 3.0, ny
        elif nx + 3 >= 319:
            angle, x, y = _set_angle(180 - angle), 316.0, ny
        elif ny - 3 < 17:
            angle, x, y = _set_angle(360 - angle), nx, 20.0
        elif ny + 3 < 253:
            x, y = nx, ny
        else:
            return None
        # The computer player puts the paddle under the ball.
        paddle_x = min(max(int(x) - paddle_width // 2, 0), 320 - paddle_width)
        # The bounce off the paddle.
        if _hit_side(x, y, paddle_x, paddle_y, paddle_width, paddle_height) != NO_HIT:
            w = 360.0 - angle
            before = w
            w += _paddle_hit_angle(int(x) - paddle_x + 3, paddle_width)
            if before >= 90:
                w = min(w, 150.0)
            else:
                w = max(w, 30.0)
            angle = _set_angle(_f32(w))
            x, y = float(int(x)), float(paddle_y - 3)
        # The brick hits, in table order; the completion test comes first.
        if breakable == 0:
            return step
        bx, by = _lround(x) - 3, _lround(y) - 3
        for r in range(max(0, (by - 29 + 9) // 10), min(ROWS - 1, (by + 5 - 21) // 10) + 1):
            for c in range(max(0, (bx - 15 + 15) // 16), min(COLUMNS - 1, (bx + 5 - 1) // 16) + 1):
                kind = kinds.get((r, c))
                if not kind:
                    continue
                side = _hit_side(x, y, 1 + 16 * c, 21 + 10 * r, 15, 9)
                if side == NO_HIT:
                    continue
                if side == LEFT:
                    angle = _set_angle(180 - angle)
                elif side == RIGHT:
                    angle = _set_angle(540 - angle)
                else:
                    angle = _set_angle(360 - angle)
                if kind == 10:
                    continue
                if kind > 3:
                    kinds[(r, c)] = kind - 3
                else:
                    del kinds[(r, c)]
                    breakable -= 1
    return None
