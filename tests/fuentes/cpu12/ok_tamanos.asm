; opciones: --cpu12
; Referencias hacia atras y hacia delante: cada linea toma la forma mas
; corta que contiene el valor final, y las etiquetas siguientes lo reflejan.
 ORG $0040              ; @0040
VAR1: DC.B 0            ; @0040 = 00
 ORG $1000              ; @1000
 LDAA VAR1              ; @1000 = 96 40
 LDAA VAR2              ; @1002 = 96 41
 STAA VAR3              ; @1004 = 7A 0180
 LDAA LEJOS             ; @1007 = B6 2000
 LDAB CONST             ; @100A = D6 30
 JMP FIN                ; @100C = 06 1015
 LDAA VAR2,X            ; @100F = A6 E0 41
 LDX #FIN               ; @1012 = CE 1015
FIN: RTS                ; @1015 = 3D
 CLR VAR2               ; @1016 = 79 0041
 ORG $0041              ; @0041
VAR2: DC.B 0            ; @0041 = 00
 ORG $0180              ; @0180
VAR3: DC.B 0            ; @0180 = 00
 ORG $2000              ; @2000
LEJOS: DC.B 0           ; @2000 = 00
CONST EQU $30
* cadena: cada crecimiento empuja la etiqueta siguiente fuera de $00..$FF
* (con todas en directo E1 quedaria en $100)
 ORG $00F8              ; @00F8
 LDAA E1                ; @00F8 = B6 0103
 LDAA E2                ; @00FB = B6 0102
 LDAA E3                ; @00FE = B6 0101
E3: NOP                 ; @0101 = A7
E2: NOP                 ; @0102 = A7
E1: NOP                 ; @0103 = A7
* EQU, DS.B y ORG toman los valores finales de los nombres anteriores (con
* el LDAA aun en directo CAB valdria 2)
 ORG $3000              ; @3000
 LDAA DATO2             ; @3000 = B6 0190
MARCA: NOP              ; @3003 = A7
CAB EQU MARCA-$3000
 DS.B CAB               ; @3004
 LDAA #CAB              ; @3007 = 86 03
 ORG MARCA+$100         ; @3103
 NOP                    ; @3103 = A7
 ORG $0190              ; @0190
DATO2: DC.B 0           ; @0190 = 00
