; opciones: --cpu12
; Expresiones: precedencia y asociatividad de C, division que trunca hacia
; cero, >> aritmetico, * como direccion de la linea, % como binario delante
; de un termino y modulo detras, y nombres en todo sitio donde va un numero.
TAM EQU 3
BASE EQU $1000
INICIO: ORG BASE+$100   ; @1100
TABLA: DC.B 1+2*3       ; @1100 = 07
 DC.B (1+2)*3           ; @1101 = 09
 DC.B 1<<2+1            ; @1102 = 08
 DC.B -1>>1             ; @1103 = FF
 DC.B 7/-2              ; @1104 = FD
 DC.B -7%3              ; @1105 = FF
 DC.B ~0                ; @1106 = FF
 DC.B $F0|$0F           ; @1107 = FF
 DC.B 6&3^1             ; @1108 = 03
 DC.B 6^3&1             ; @1109 = 07
 DC.B 1|2^3             ; @110A = 01
 DC.B 10-2-3            ; @110B = 05
 DC.B 100/10/5          ; @110C = 02
 DC.B -7/2              ; @110D = FD
 DC.B 7%-3              ; @110E = 01
 DC.B -(2+3)            ; @110F = FB
 DC.B +5                ; @1110 = 05
 DC.B ~$0F&$FF          ; @1111 = F0
 DC.B -2*-3             ; @1112 = 06
 DC.B %101              ; @1113 = 05
 DC.B 7%3               ; @1114 = 01
 DC.B 10%%11            ; @1115 = 01
 DC.B @17               ; @1116 = 0F
 DC.B 'a'               ; @1117 = 61
 DC.B "a"+1             ; @1118 = 62
 DC.B $FFFFFFFF         ; @1119 = FF
 DC.W *                 ; @111A = 111A
 DC.W **2               ; @111C = 2238
 DC.W *+2               ; @111E = 1120
 DC.W FIN-INICIO        ; @1120 = 0046
 DC.W $FFFFFFFF         ; @1122 = FFFF
 DC.W -2147483647-1+$7FFFFFFF+1 ; @1124 = 0000
 DC.W $7FFFFFFF-$7FFFFFF0 ; @1126 = 000F
 DC.W 1<<30>>28         ; @1128 = 0004
 DC.W -8>>1             ; @112A = FFFC
 DS.B TAM*2             ; @112C
 LDX #TABLA+1           ; @1132 = CE 1101
 LDAA #TAM+1            ; @1135 = 86 04
 LDAA #-TAM             ; @1137 = 86 FD
 LDAA TABLA+1,X         ; @1139 = A6 E2 1101
 LDAA TAM+1,X           ; @113D = A6 04
 LDD #FIN-INICIO        ; @113F = CC 0046
 DC.W *,*               ; @1142 = 1142 1142
FIN: NOP                ; @1146 = A7
* 32 parentesis abiertos a la vez valen
 DB ((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))) ; = 01
