/* Outside routines named like the labels a compiled program holds for itself. */
int str_0(int n) { return n + 1; }
int fp_0(int n) { return n * 2; }
int stdin_handle(void) { return 42; }
int fmt_int(int n) { return -n; }
int init_console(int n) { return n + 100; }
