/* Mandelbrot kernel: the C twin of mandel.bas. */
#include <stdio.h>
/* Sums the escape-time steps, at most 200 a point, over a grid of 600 by 400 points and prints the
   sum. */
int main(void) {
    long long total = 0;
    for (int py = 0; py <= 399; ++py) {
        double y0 = py / 200.0 - 1.0;
        for (int px = 0; px <= 599; ++px) {
            double x0 = px / 200.0 - 2.0, x = 0, y = 0;
            long long n = 0;
            while (n < 200 && x * x + y * y <= 4.0) {
                /* xt holds the new x back because the next line still needs the old one. */
                double xt = x * x - y * y + x0;
                y = 2.0 * x * y + y0;
                x = xt;
                n = n + 1;
            }
            total += n;
        }
    }
    printf(" %lld \n", total);
    return 0;
}
