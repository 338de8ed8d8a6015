; Smoke test of the tool chain: assembled by NASM, linked by the compiler's link step with the
; runtime library, it prints one line through the runtime and ends.
default rel
extern rt_con_write
extern ExitProcess
global _start

section .data
msg:     db "TarselBASIC smoke test: assembled, linked and running under Windows.", 13, 10
msg_len  equ $ - msg

section .text
_start:
    sub rsp, 40
    lea rcx, [msg]
    mov edx, msg_len
    call rt_con_write
    xor ecx, ecx
    call ExitProcess
