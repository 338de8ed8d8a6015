/* A fault inside a library routine (a routine of DECLARE LIBRARY) ends the program like a
 * run-time error, "Access violation in library routine NAME in line N" with exit code 255,
 * instead of through the system's crash path. Other faults (division by zero, stack overflow,
 * an illegal instruction, an exception the routine raises and nothing handles) end it the same
 * way, named for what they are. Informational and warning exceptions (a debugger message, a
 * stack page touched for the first time) pass.
 *
 * The generated code marks the time a library routine runs, and only faults in that time are
 * taken. The handler is vectored, so it sees a fault before any frame-based handler; a routine
 * that guards its own memory reads (lstrlenA given a bad pointer returns 0) must still get its
 * fault, so the frames between the fault and the program's own code are looked through first,
 * and a fault that one of them handles is left alone.
 *
 * A stack overflow leaves next to no stack for its handlers, so its report runs where the library
 * call began. Where even raising it finds no room (Wine ends the thread when the exception's own
 * record would not fit), a watcher thread, started at the first library call, sees the main
 * thread end inside the routine with its stack spent and gives the report in its place. */
#include <intrin.h>
#include <windows.h>

#include "console/console.h"
#include "host/host.h"
#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_public.h"

static volatile LONG g_depth;
static const char *volatile g_name;
static ULONG64 g_image_start, g_image_end;
/* The stack top where the outermost library call began: frames below it are the library's. */
static volatile ULONG64 g_call_top;

static void watch_main_thread(void);

void rt_library_enter(const char *name) {
    g_name = name;
    if (InterlockedIncrement(&g_depth) == 1) {
        g_call_top = (ULONG64)__builtin_frame_address(0) + 16;
        watch_main_thread();
    }
}

void rt_library_leave(void) {
    if (g_depth > 0) InterlockedDecrement(&g_depth);
}

static int in_program_image(ULONG64 address) { return address >= g_image_start && address < g_image_end; }

/* Does a frame of library code between the fault and the program's code have a handler? Its
 * handler is either named in the unwind data of its code or, in code built as Wine builds its
 * own, chained to the thread's frame list inside the library's part of the stack. */
static int handled_inside(const CONTEXT *at) {
    const EXCEPTION_REGISTRATION_RECORD *chained = ((const NT_TIB *)NtCurrentTeb())->ExceptionList;
    for (int n = 0; n < 64 && chained != NULL && chained != (const void *)-1; ++n, chained = chained->Next)
        if ((ULONG64)chained >= at->Rsp && (ULONG64)chained < g_call_top) return 1;
    CONTEXT ctx = *at;
    for (int frame = 0; frame < 64 && ctx.Rip != 0 && !in_program_image(ctx.Rip); ++frame) {
        ULONG64 base = 0;
        PRUNTIME_FUNCTION entry = RtlLookupFunctionEntry(ctx.Rip, &base, NULL);
        if (entry == NULL) {
            ctx.Rip = *(ULONG64 *)ctx.Rsp;
            ctx.Rsp += 8;
            continue;
        }
        PVOID data = NULL;
        ULONG64 establisher = 0;
        if (RtlVirtualUnwind(UNW_FLAG_EHANDLER, base, ctx.Rip, entry, &ctx, &data, &establisher, NULL) != NULL)
            return 1;
    }
    return 0;
}

static void append(char *out, size_t *n, size_t room, const char *text) {
    while (*text && *n + 1 < room) out[(*n)++] = *text++;
    out[*n] = 0;
}

static const char *fault_name(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "Access violation";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "Division by zero";
    case EXCEPTION_INT_OVERFLOW: return "Overflow";
    case EXCEPTION_STACK_OVERFLOW: return "Stack overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION: return "Illegal instruction";
    case EXCEPTION_IN_PAGE_ERROR: return "Memory error";
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "Access violation";
    default:
        return code >= EXCEPTION_FLT_DENORMAL_OPERAND && code <= EXCEPTION_FLT_UNDERFLOW ? "Floating-point fault"
                                                                                         : "Exception";
    }
}

/* The two high bits of an exception code are its severity; 3 is an error. */
static int is_error_code(DWORD code) { return (code >> 30) == 3; }

static volatile DWORD g_fault;

static void report_fault(void) {
    g_depth = 0;
    char message[120];
    size_t n = 0;
    append(message, &n, sizeof message, fault_name(g_fault));
    append(message, &n, sizeof message, " in library routine ");
    append(message, &n, sizeof message, g_name ? g_name : "?");
    rt_report_and_exit(message, 255);
}

static LONG CALLBACK on_fault(EXCEPTION_POINTERS *info) {
    const DWORD code = info->ExceptionRecord->ExceptionCode;
    if (!is_error_code(code) || g_depth <= 0) return EXCEPTION_CONTINUE_SEARCH;
    g_fault = code;
    if (code == EXCEPTION_STACK_OVERFLOW) {
        /* Nothing more can run here, not even the look through the library's frames (a library
         * does not recover from its own overflow): the report runs where the library call began,
         * the library's frames given up. At a function's entry the stack is 8 bytes off a
         * 16-byte boundary. */
        CONTEXT *ctx = info->ContextRecord;
        ctx->Rsp = ((g_call_top - 64) & ~(ULONG64)15) - 8;
        ctx->Rip = (ULONG64)(ULONG_PTR)report_fault;
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    if (handled_inside(info->ContextRecord)) return EXCEPTION_CONTINUE_SEARCH;
    report_fault();
    return EXCEPTION_CONTINUE_SEARCH;
}

/* ---- The watcher of the main thread ---- */

static HANDLE g_main_thread;
/* The stack's last page: below it nothing is the stack's. */
static ULONG64 g_stack_floor;
static volatile LONG g_watching;

/* The page above the stack's last one is committed without its guard once the stack has grown
 * to its end. */
static int stack_spent(void) {
    MEMORY_BASIC_INFORMATION page;
    if (VirtualQuery((void *)(ULONG_PTR)(g_stack_floor + 4096), &page, sizeof page) != sizeof page) return 0;
    return page.State == MEM_COMMIT && !(page.Protect & PAGE_GUARD);
}

/* A window went with the thread that made it: the report is a message box there. */
static void report_in_box(void) {
    char text[200], number[24];
    size_t n = 0;
    append(text, &n, sizeof text, fault_name(g_fault));
    append(text, &n, sizeof text, " in library routine ");
    append(text, &n, sizeof text, g_name ? g_name : "?");
    int32_t line = rt_error_report_line();
    if (line != 0) {
        number[rt_format_int64(line, number)] = 0;
        append(text, &n, sizeof text, " in line ");
        append(text, &n, sizeof text, number);
    }
    MessageBoxA(NULL, text, "Run-time error", MB_OK | MB_ICONERROR);
    rt_set_output_mode(RT_OUTPUT_REDIRECTED);
}

static DWORD WINAPI watcher(void *unused) {
    (void)unused;
    WaitForSingleObject(g_main_thread, INFINITE);
    DWORD code = 0;
    GetExitCodeThread(g_main_thread, &code);
    /* Any other end of the main thread ends the process, as it would have without a watcher. */
    if (g_depth <= 0 || !stack_spent()) ExitProcess(code);
    g_fault = EXCEPTION_STACK_OVERFLOW;
    if (rt_output_mode() == RT_OUTPUT_WINDOW) report_in_box();
    report_fault();
    return 0;
}

static void watch_main_thread(void) {
    if (g_main_thread == NULL || InterlockedExchange(&g_watching, 1) != 0) return;
    HANDLE t = CreateThread(NULL, 64 * 1024, watcher, NULL, STACK_SIZE_PARAM_IS_A_RESERVATION, NULL);
    if (t) CloseHandle(t);
}

void rt_library_faults_catch(void) {
    HMODULE self = GetModuleHandleW(NULL);
    const IMAGE_DOS_HEADER *dos = (const IMAGE_DOS_HEADER *)self;
    const IMAGE_NT_HEADERS *nt = (const IMAGE_NT_HEADERS *)((const char *)self + dos->e_lfanew);
    g_image_start = (ULONG64)self;
    g_image_end = g_image_start + nt->OptionalHeader.SizeOfImage;
    /* Room for the overflow's handlers where the system honours it (Windows). */
    ULONG guarantee = 64 * 1024;
    SetThreadStackGuarantee(&guarantee);
    g_stack_floor = __readgsqword(0x1478); /* the TEB's DeallocationStack */
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_main_thread,
                    SYNCHRONIZE | THREAD_QUERY_LIMITED_INFORMATION, FALSE, 0);
    AddVectoredExceptionHandler(1, on_fault);
}
