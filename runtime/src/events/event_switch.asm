; The context switch behind ON KEY and ON TIMER. The main program captures its own state once
; (rt_ev_capture, which then returns 0). When a poll finds a trapped event, rt_ev_switch_out keeps
; the poll's state and the stack between the poll and the main program's frame in a buffer, and
; resumes the main program as if rt_ev_capture returned 1; the handler then runs in the main
; program's frame. Its RETURN ends in rt_ev_switch_back, which puts the kept stack back and
; resumes the poll as if rt_ev_switch_out returned 1.
;
; A context (rt_ev_context in events.c): rbx, rbp, rdi, rsi, r12-r15 at 0-56, the caller's rsp at
; 64, the return address at 72, xmm6-xmm15 at 80-224, mxcsr at 240, the x87 control word at 244,
; the kept stack's size at 248.

bits 64
default rel

extern rt_ev_main_context

; The main program calls rt_ev_capture with the 32-byte argument area below its own stack
; pointer; that area belongs to whatever the main program calls next, so it is kept as well.
%define MAIN_CALL_AREA 32

%macro SAVE_CALLER 1
    mov     [%1 + 0], rbx
    mov     [%1 + 8], rbp
    mov     [%1 + 16], rdi
    mov     [%1 + 24], rsi
    mov     [%1 + 32], r12
    mov     [%1 + 40], r13
    mov     [%1 + 48], r14
    mov     [%1 + 56], r15
    lea     rax, [rsp + 8]
    mov     [%1 + 64], rax
    mov     rax, [rsp]
    mov     [%1 + 72], rax
    movdqu  [%1 + 80], xmm6
    movdqu  [%1 + 96], xmm7
    movdqu  [%1 + 112], xmm8
    movdqu  [%1 + 128], xmm9
    movdqu  [%1 + 144], xmm10
    movdqu  [%1 + 160], xmm11
    movdqu  [%1 + 176], xmm12
    movdqu  [%1 + 192], xmm13
    movdqu  [%1 + 208], xmm14
    movdqu  [%1 + 224], xmm15
    stmxcsr [%1 + 240]
    fnstcw  [%1 + 244]
%endmacro

; Loads the context in %1 and returns 1 to its caller.
%macro RESUME_WITH_1 1
    mov     rbx, [%1 + 0]
    mov     rbp, [%1 + 8]
    mov     rdi, [%1 + 16]
    mov     rsi, [%1 + 24]
    mov     r12, [%1 + 32]
    mov     r13, [%1 + 40]
    mov     r14, [%1 + 48]
    mov     r15, [%1 + 56]
    movdqu  xmm6, [%1 + 80]
    movdqu  xmm7, [%1 + 96]
    movdqu  xmm8, [%1 + 112]
    movdqu  xmm9, [%1 + 128]
    movdqu  xmm10, [%1 + 144]
    movdqu  xmm11, [%1 + 160]
    movdqu  xmm12, [%1 + 176]
    movdqu  xmm13, [%1 + 192]
    movdqu  xmm14, [%1 + 208]
    movdqu  xmm15, [%1 + 224]
    ldmxcsr [%1 + 240]
    fldcw   [%1 + 244]
    mov     rsp, [%1 + 64]
    mov     eax, 1
    jmp     [%1 + 72]
%endmacro

section .text

global rt_ev_capture
rt_ev_capture:
    lea     rcx, [rt_ev_main_context]
    SAVE_CALLER rcx
    xor     eax, eax
    ret

; rt_ev_stack_depth(): the bytes rt_ev_switch_out would keep if its caller called it now.
global rt_ev_stack_depth
rt_ev_stack_depth:
    lea     rcx, [rt_ev_main_context]
    mov     rax, [rcx + 64]
    add     rax, MAIN_CALL_AREA
    lea     rdx, [rsp + 8]
    sub     rax, rdx
    ret

; rt_ev_switch_out(context *poll, void *buffer, int64 capacity): 0 when the buffer is too small
; (nothing happened); 1 once the handler has returned.
global rt_ev_switch_out
rt_ev_switch_out:
    SAVE_CALLER rcx
    lea     r9, [rt_ev_main_context]
    mov     r10, [r9 + 64]
    add     r10, MAIN_CALL_AREA
    mov     r11, [rcx + 64]
    sub     r10, r11
    cmp     r10, r8
    ja      .too_small
    mov     [rcx + 248], r10
    mov     rsi, r11
    mov     rdi, rdx
    mov     rcx, r10
    cld
    rep movsb
    RESUME_WITH_1 r9
.too_small:
    xor     eax, eax
    ret

; rt_ev_switch_back(context *poll, const void *buffer): never returns.
global rt_ev_switch_back
rt_ev_switch_back:
    mov     r9, rcx
    mov     rdi, [r9 + 64]
    mov     rsi, rdx
    mov     rcx, [r9 + 248]
    cld
    rep movsb
    RESUME_WITH_1 r9
