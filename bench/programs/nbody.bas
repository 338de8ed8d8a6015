' N-body: the Jovian planets and the sun, 200,000 steps of 0.01 days; energy before and after.
DEFDBL A-Z
DEFLNG I-J
CONST PI = 3.141592653589793#
CONST SOLAR = 4# * PI * PI
CONST DAYS = 365.24#
DIM x(4), y(4), z(4), vx(4), vy(4), vz(4), mass(4)
x(1) = 4.84143144246472#: y(1) = -1.16032004402743#: z(1) = -.103622044471123#
vx(1) = .00166007664274403# * DAYS: vy(1) = .00769901118419740# * DAYS: vz(1) = -.0000690460016972063# * DAYS
mass(1) = .000954791938424327# * SOLAR
x(2) = 8.34336671824458#: y(2) = 4.1247985641243#: z(2) = -.403523417114321#
vx(2) = -.00276742510726862# * DAYS: vy(2) = .00499852801234917# * DAYS: vz(2) = .0000230417297573763# * DAYS
mass(2) = .000285885980666130# * SOLAR
x(3) = 12.8943695621391#: y(3) = -15.1111514016986#: z(3) = -.223307578892655#
vx(3) = .00296460137564761# * DAYS: vy(3) = .00237847173959480# * DAYS: vz(3) = -.0000296589568540237# * DAYS
mass(3) = .0000436624404335156# * SOLAR
x(4) = 15.3796971148509#: y(4) = -25.9193146099879#: z(4) = .179258772950371#
vx(4) = .00268067772490389# * DAYS: vy(4) = .00162824170038242# * DAYS: vz(4) = -.0000951592254519715# * DAYS
mass(4) = .0000515138902046611# * SOLAR
mass(0) = SOLAR
px = 0: py = 0: pz = 0
FOR i = 0 TO 4
  px = px + vx(i) * mass(i): py = py + vy(i) * mass(i): pz = pz + vz(i) * mass(i)
NEXT
vx(0) = -px / SOLAR: vy(0) = -py / SOLAR: vz(0) = -pz / SOLAR
FOR pass = 1 TO 2
IF pass = 2 THEN
FOR s = 1 TO 200000
  FOR i = 0 TO 4
    FOR j = i + 1 TO 4
      dx = x(i) - x(j): dy = y(i) - y(j): dz = z(i) - z(j)
      d2 = dx * dx + dy * dy + dz * dz
      mag = .01# / (d2 * d2 ^ .5#)
      vx(i) = vx(i) - dx * mass(j) * mag: vy(i) = vy(i) - dy * mass(j) * mag: vz(i) = vz(i) - dz * mass(j) * mag
      vx(j) = vx(j) + dx * mass(i) * mag: vy(j) = vy(j) + dy * mass(i) * mag: vz(j) = vz(j) + dz * mass(i) * mag
    NEXT
  NEXT
  FOR i = 0 TO 4
    x(i) = x(i) + .01# * vx(i): y(i) = y(i) + .01# * vy(i): z(i) = z(i) + .01# * vz(i)
  NEXT
NEXT
END IF
e = 0
FOR i = 0 TO 4
  e = e + .5# * mass(i) * (vx(i) * vx(i) + vy(i) * vy(i) + vz(i) * vz(i))
  FOR j = i + 1 TO 4
    dx = x(i) - x(j): dy = y(i) - y(j): dz = z(i) - z(j)
    e = e - mass(i) * mass(j) / (dx * dx + dy * dy + dz * dz) ^ .5#
  NEXT
NEXT
PRINT USING "##.#########"; e
NEXT
