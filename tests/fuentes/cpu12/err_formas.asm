; opciones: --cpu12
; Las formas que el lenguaje por omision escribe sin pareja, mascara,
; pagina o numero (completadas con un DC.B detras) se rechazan: aqui llevan
; sus operandos reales. Y los modos que cada instruccion no admite.
VARB EQU $40
 ORG $1000 ; @1000
 TFR ; @1000 ; error: FALTA EL OPERANDO
 DC.B $01 ; @1000 = 01
 BSET VARB ; @1001 ; error: FALTAN OPERANDOS: BSET LLEVA 2
 DC.B $80 ; @1001 = 80
 BSET 10,X ; error: FALTAN OPERANDOS: BSET LLEVA 2
 BCLR ; error: FALTA EL OPERANDO
 BRSET 10,X,#$80 ; error: FALTAN OPERANDOS: BRSET LLEVA 3
 BRCLR $50,#1 ; error: FALTAN OPERANDOS: BRCLR LLEVA 3
 TRAP ; error: FALTA EL OPERANDO
 MOVB #1 ; error: FALTAN OPERANDOS: MOVB LLEVA 2
 NOP 1 ; error: SOBRAN OPERANDOS: NOP LLEVA 0
 MEM 1 ; error: SOBRAN OPERANDOS: MEM LLEVA 0
 STAA #1 ; error: MODO NO PERMITIDO: STAA #1
 JMP #1 ; error: MODO NO PERMITIDO: JMP #1
 CALL #1,2 ; error: MODO NO PERMITIDO: CALL #1,2
 EMACS 0,X ; error: MODO NO PERMITIDO: EMACS 0,X
 LEAS [2,X] ; error: MODO NO PERMITIDO: LEAS [2,X]
 LEAX [D,X] ; error: MODO NO PERMITIDO: LEAX [D,X]
 TBL [D,X] ; error: MODO NO PERMITIDO: TBL [D,X]
 MOVB #1,#2 ; error: MODO NO PERMITIDO: MOVB #1,#2
 MOVB [D,X],$800 ; error: MODO NO PERMITIDO: MOVB [D,X],$800
 BSET [2,X],#1 ; error: MODO NO PERMITIDO: BSET [2,X],#1
 BRCLR [D,X],#1,* ; error: MODO NO PERMITIDO: BRCLR [D,X],#1,*
 MOVB 2,PCR,$800 ; error: MODO NO PERMITIDO: MOVB 2,PCR,$800
 BSET 2,PCR,#1 ; error: MODO NO PERMITIDO: BSET 2,PCR,#1
 CALL 2,PCR,1 ; error: MODO NO PERMITIDO: CALL 2,PCR,1
 CALL $8000 ; error: FALTAN OPERANDOS: CALL LLEVA 2
 NOP ; @1002 = A7
* TRAP fuera de $30..$39 y $40..$FF: ocupa sus 2 bytes
 TRAP #$3A ; @1003 ; error: NUMERO DE TRAP NO VALIDO: 58
 TRAP #$2F ; @1005 ; error: NUMERO DE TRAP NO VALIDO: 47
 TRAP $100 ; @1007 ; error: NUMERO DE TRAP NO VALIDO: 256
 NOP ; @1009 = A7
