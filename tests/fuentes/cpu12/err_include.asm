; opciones: --cpu12
; INCLUDE: el nombre va entre comillas y no puede estar vacio.
 ORG $1000        ; @1000
 INCLUDE          ; error: FALTA EL OPERANDO
 INCLUDE ""       ; error: OPERANDO NO VALIDO: ""
 INCLUDE regs.inc ; error: OPERANDO NO VALIDO: regs.inc
 NOP              ; @1000 = A7
