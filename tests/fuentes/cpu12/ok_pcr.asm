; opciones: --cpu12
; e,PCR: el destino menos la direccion de la instruccion siguiente, en la
; forma mas corta que lo contiene; la siguiente depende de esa forma.
 ORG $1000              ; @1000
T1: NOP                 ; @1000 = A7
 ORG $100E              ; @100E
 LDAA T1,PCR            ; @100E = A6 D0
* -17 no cabe en 5 bits; con 9 bits la siguiente es $1112: -18
 ORG $1100              ; @1100
T2: NOP                 ; @1100 = A7
 ORG $110F              ; @110F
 LDAA T2,PCR            ; @110F = A6 F9 EE
* hacia delante: 15 cabe en 5 bits
 ORG $1200              ; @1200
 LDAA T3,PCR            ; @1200 = A6 CF
 ORG $1211              ; @1211
T3: NOP                 ; @1211 = A7
* 16 no cabe en 5 bits; con 9 bits la siguiente es $1303: 15
 ORG $1300              ; @1300
 LDAA T4,PCR            ; @1300 = A6 F8 0F
 ORG $1312              ; @1312
T4: NOP                 ; @1312 = A7
* 255 en 9 bits
 ORG $1400              ; @1400
 LDAA T5,PCR            ; @1400 = A6 F8 FF
 ORG $1502              ; @1502
T5: NOP                 ; @1502 = A7
* 256 no cabe en 9 bits; con 16 bits la siguiente es $1604: 255
 ORG $1600              ; @1600
 LDAA T6,PCR            ; @1600 = A6 FA 00FF
 ORG $1703              ; @1703
T6: NOP                 ; @1703 = A7
* -256 en 9 bits
 ORG $1800              ; @1800
T7: NOP                 ; @1800 = A7
 ORG $18FD              ; @18FD
 LDAA T7,PCR            ; @18FD = A6 F9 00
* -257 no cabe en 9 bits; con 16 bits la siguiente es $1B02: -258
 ORG $1A00              ; @1A00
T8: NOP                 ; @1A00 = A7
 ORG $1AFE              ; @1AFE
 LDAA T8,PCR            ; @1AFE = A6 FA FEFE
* la linea misma; y con codigo de dos bytes la siguiente esta a 3
 ORG $1C00              ; @1C00
 LDAA *,PCR             ; @1C00 = A6 DE
 MAXA *,PCR             ; @1C02 = 18 18 DD
 STAA *+20,PCR          ; @1C05 = 6A F8 11
