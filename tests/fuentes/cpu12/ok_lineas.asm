; opciones: --cpu12
; Lineas: etiquetas con dos puntos (tambien solas), comentarios con * y ;,
; mayusculas y minusculas en mnemonicas, directivas y registros, etiquetas
; sensibles a mayusculas y con nombre de mnemonica, directiva o registro,
; caracteres con su caso y blancos dentro de comillas.
* comentario con asterisco en la primera columna
   * comentario con asterisco tras blancos
; comentario con punto y coma

 ORG $1000              ; @1000
ETI: NOP                ; @1000 = A7
SOLA:                   ; @1001
 NOP                    ; @1001 = A7
OTRA NOP                ; @1002 = A7
	NOP			; @1003 = A7
TAB:	LDAA	#1	; @1004 = 86 01
 ldaa #1                ; @1006 = 86 01
 LdAa #2                ; @1008 = 86 02
 ldx #SOLA              ; @100A = CE 1001
 staa 2,x               ; @100D = 6A 02
 tfr a,b                ; @100F = B7 01
 lDaA 1,Sp+             ; @1011 = A6 B0
 dc.b 3                 ; @1013 = 03
 org $1100              ; @1100
minus: dc.w minus       ; @1100 = 1100
Cuenta: DC.B 1          ; @1102 = 01
CUENTA: DC.B 2          ; @1103 = 02
 LDAA Cuenta            ; @1104 = B6 1102
 LDAA CUENTA            ; @1107 = B6 1103
MEM: DC.B 4             ; @110A = 04
 LDAA MEM               ; @110B = B6 110A
 MEM                    ; @110E = 01
end: DC.B 5             ; @110F = 05
 LDX #end               ; @1110 = CE 110F
A: DC.B 6               ; @1113 = 06
 LDAA A                 ; @1114 = B6 1113
 LDAA A,X               ; @1117 = A6 E4
ORG: DC.B 7             ; @1119 = 07
 LDAB ORG               ; @111A = F6 1119
 LDAA #'a'              ; @111D = 86 61
 LDAA #"A"              ; @111F = 86 41
 LDAA #' '              ; @1121 = 86 20
 LDAA #';'              ; @1123 = 86 3B
 DC.B "A B"             ; @1125 = 41 20 42
 FCC "a;b c"            ; @1128 = 61 3B 62 20 63
K: EQU 5
 LDAA #K                ; @112D = 86 05
 LDAA #$ff              ; @112F = 86 FF
 ldaa $a0               ; @1131 = 96 A0
 end                    ; @1133
