/* What the floating-point work of a ball's step costs on the console's
 * processor, which has no floating-point unit: repeats one piece of it N
 * times so that bench/console/count.sh can take the instructions of two runs
 * apart. The angles walk through the range the game uses; the results are
 * summed so that no work can be left out.
 *   float_cost move|fmodf|loop N
 * move: the new position as taBall::Move computes it (a cosine and a sine
 * with their double arithmetic); fmodf: the reduction of taBall::SetAngle;
 * loop: the loop alone, the baseline of the other two. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const int n = atoi(argv[2]);
    const char* piece = argv[1];
    float x = 160.0f;
    float y = 120.0f;
    const float speed = 3.0f;
    volatile float sum = 0;
    for (int i = 0; i < n; ++i) {
        const float angle = 30.0f + (float)(i % 240);
        if (strcmp(piece, "move") == 0) {
            const double d = angle * 3.1415927;
            const double s = speed;
            sum += (float)(x + cos(d / 180) * s) + (float)(y + sin(d / -180) * s);
        } else if (strcmp(piece, "fmodf") == 0) {
            sum += fmodf(angle + 300.0f, 360.0f);
        } else if (strcmp(piece, "loop") == 0) {
            sum += angle;
        } else {
            return 2;
        }
    }
    printf("%g\n", (double)sum);
    return 0;
}
