/* Output routines that the generated test programs call (Windows x64 convention, linked with
 * -nostartfiles, so only kernel32 is used). Each writes one line to standard output. Floating
 * values are printed as their bit patterns so that results compare exactly. The mixed-argument
 * routines fold every argument into one number with position weights, so a misplaced or
 * mis-typed argument changes the result. */
#include <windows.h>

static void write_text(const char* text, unsigned long length) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, NULL);
}

static void write_line(const char* text, unsigned long length) {
    write_text(text, length);
    write_text("\n", 1);
}

static void put_unsigned_hex(unsigned long long v, int digits) {
    char buf[17];
    static const char hex[] = "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i) {
        buf[i] = hex[v & 15];
        v >>= 4;
    }
    write_line(buf, (unsigned long)digits);
}

void put_i64(long long v) {
    char buf[24];
    int n = 0;
    unsigned long long u = v < 0 ? 0ULL - (unsigned long long)v : (unsigned long long)v;
    char digits[21];
    int k = 0;
    do {
        digits[k++] = (char)('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) buf[n++] = '-';
    while (k > 0) buf[n++] = digits[--k];
    write_line(buf, (unsigned long)n);
}

void put_f64(double v) {
    unsigned long long bits;
    CopyMemory(&bits, &v, 8);
    put_unsigned_hex(bits, 16);
}

void put_f32(float v) {
    unsigned int bits;
    CopyMemory(&bits, &v, 4);
    put_unsigned_hex(bits, 8);
}

/* A string constant: its header (the dword before the text) must hold the byte length and the
 * text must end in a zero byte. */
void put_str(const char* s) {
    int header;
    CopyMemory(&header, s - 4, 4);
    put_i64(header);
    if (header < 0 || s[header] != 0) {
        write_line("<unterminated>", 14);
        return;
    }
    write_line(s, (unsigned long)header);
}

long long mix_i0(void) { return 7; }

long long mix_i10(long long a, long long b, long long c, long long d, long long e, long long f, long long g,
                  long long h, long long i, long long j) {
    return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h + 9 * i + 10 * j;
}

double mix_f10(double a, float b, double c, float d, double e, float f, double g, float h, double i, float j) {
    return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h + 9 * i + 10 * j;
}

double mix_if7(long long a, double b, int c, float d, long long e, double f, float g) {
    return (double)a + 2 * b + 3 * c + 4 * d + 5 * (double)e + 6 * f + 7 * g;
}

int mix_i32_ret(int a, int b) { return a - b; }

float mix_f32_ret(float a, long long b) { return a * (float)b; }

/* A procedure's entry calls this when its thread's stack is nearly spent. */
void rt_stack_overflow(void) {
    write_line("Out of stack space", 18);
    ExitProcess(28);
}
