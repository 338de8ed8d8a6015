/* N-body: the C twin of nbody.bas. */
#include <math.h>
#include <stdio.h>
/* Moves five bodies under their mutual gravity for 200000 steps of 0.01 and prints the total
   energy before and after, so the two lines show the drift. The state is in file-wide arrays
   indexed by body; main fills them, balances the momentum through body 0, and only then steps. */
#define PI 3.141592653589793
/* With lengths in astronomical units and time in years, this mass makes the gravitational constant
   1, so no formula below carries it. */
#define SOLAR (4 * PI * PI)
#define DAYS 365.24
static double x[5], y[5], z[5], vx[5], vy[5], vz[5], mass[5];

static void print_energy(void) {
    double e = 0;
    for (int i = 0; i < 5; ++i) {
        e += 0.5 * mass[i] * (vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i]);
        for (int j = i + 1; j < 5; ++j) {
            double dx = x[i] - x[j], dy = y[i] - y[j], dz = z[i] - z[j];
            e -= mass[i] * mass[j] / sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    printf("%.9f\n", e);
}

int main(void) {
    x[1] = 4.84143144246472;
    y[1] = -1.16032004402743;
    z[1] = -0.103622044471123;
    vx[1] = 0.00166007664274403 * DAYS;
    vy[1] = 0.00769901118419740 * DAYS;
    vz[1] = -0.0000690460016972063 * DAYS;
    mass[1] = 0.000954791938424327 * SOLAR;
    x[2] = 8.34336671824458;
    y[2] = 4.1247985641243;
    z[2] = -0.403523417114321;
    vx[2] = -0.00276742510726862 * DAYS;
    vy[2] = 0.00499852801234917 * DAYS;
    vz[2] = 0.0000230417297573763 * DAYS;
    mass[2] = 0.000285885980666130 * SOLAR;
    x[3] = 12.8943695621391;
    y[3] = -15.1111514016986;
    z[3] = -0.223307578892655;
    vx[3] = 0.00296460137564761 * DAYS;
    vy[3] = 0.00237847173959480 * DAYS;
    vz[3] = -0.0000296589568540237 * DAYS;
    mass[3] = 0.0000436624404335156 * SOLAR;
    x[4] = 15.3796971148509;
    y[4] = -25.9193146099879;
    z[4] = 0.179258772950371;
    vx[4] = 0.00268067772490389 * DAYS;
    vy[4] = 0.00162824170038242 * DAYS;
    vz[4] = -0.0000951592254519715 * DAYS;
    mass[4] = 0.0000515138902046611 * SOLAR;
    mass[0] = SOLAR;
    /* vx[0] to vz[0] are still zero from static storage, so these sums are the other four bodies'
       momentum; body 0 then gets the opposite amount and the total is zero. */
    double px = 0, py = 0, pz = 0;
    for (int i = 0; i < 5; ++i) {
        px += vx[i] * mass[i];
        py += vy[i] * mass[i];
        pz += vz[i] * mass[i];
    }
    vx[0] = -px / SOLAR;
    vy[0] = -py / SOLAR;
    vz[0] = -pz / SOLAR;
    print_energy();
    for (int s = 1; s <= 200000; ++s) {
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                double dx = x[i] - x[j], dy = y[i] - y[j], dz = z[i] - z[j];
                double d2 = dx * dx + dy * dy + dz * dz;
                /* d2 * sqrt(d2) is the distance cubed; dx, dy and dz bring one factor back, which
                   leaves the inverse square. */
                double mag = 0.01 / (d2 * sqrt(d2));
                vx[i] -= dx * mass[j] * mag;
                vy[i] -= dy * mass[j] * mag;
                vz[i] -= dz * mass[j] * mag;
                vx[j] += dx * mass[i] * mag;
                vy[j] += dy * mass[i] * mag;
                vz[j] += dz * mass[i] * mag;
            }
        /* Positions move only after all pairs have changed the velocities, so each pair in a step
           sees the same positions. */
        for (int i = 0; i < 5; ++i) {
            x[i] += 0.01 * vx[i];
            y[i] += 0.01 * vy[i];
            z[i] += 0.01 * vz[i];
        }
    }
    print_energy();
    return 0;
}
