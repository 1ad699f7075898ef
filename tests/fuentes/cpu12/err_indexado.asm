; opciones: --cpu12
; Indexados rechazados: n de auto incremento fuera de 1..8, registro que no
; vale, desplazamiento de MOVB/MOVW, TBL y ETBL fuera de 5 bits. Tras cada
; linea cuyo tamano no fija la regla, un ORG.
 ORG $1000 ; @1000
 LDAA 0,X+ ; @1000 ; error: VALOR FUERA DE RANGO: 0 NO ESTA EN 1..8
 ORG $1100 ; @1100
 STAA 9,-SP ; @1100 ; error: VALOR FUERA DE RANGO: 9 NO ESTA EN 1..8
 ORG $1200 ; @1200
 LDAA 0,+Y ; @1200 ; error: VALOR FUERA DE RANGO: 0 NO ESTA EN 1..8
 ORG $1300 ; @1300
 LDAA 9,X- ; @1300 ; error: VALOR FUERA DE RANGO: 9 NO ESTA EN 1..8
 ORG $1400 ; @1400
 TBL 16,X ; @1400 ; error: VALOR FUERA DE RANGO: 16 NO CABE EN 5 BITS
 ORG $1500 ; @1500
 ETBL -17,Y ; @1500 ; error: VALOR FUERA DE RANGO: -17 NO CABE EN 5 BITS
 ORG $1600 ; @1600
 MOVB #1,100,X ; @1600 ; error: VALOR FUERA DE RANGO: 100 NO CABE EN 5 BITS
 ORG $1700 ; @1700
 MOVW 16,X,$800 ; @1700 ; error: VALOR FUERA DE RANGO: 16 NO CABE EN 5 BITS
 ORG $1800 ; @1800
* registro que no es X, Y, SP (ni PC donde vale): sin bytes
 LDAA 2,Q ; @1800 ; error: REGISTRO NO VALIDO: Q
 LDAA 1,PC+ ; error: REGISTRO NO VALIDO: PC
 LDAA 1,+PC ; error: REGISTRO NO VALIDO: PC
 LDAA A,Q ; error: REGISTRO NO VALIDO: Q
 NOP ; @1800 = A7
