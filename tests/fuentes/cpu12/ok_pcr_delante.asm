; opciones: --cpu12
; Un e,PCR hacia delante lejos de $0000: en la primera medida su destino aun
; no tiene valor, y la linea ocupa ya su forma mas corta (no la de 16 bits,
; que con el 0 provisional no cabria), asi que las etiquetas de detras no se
; pasan de su sitio: B-A vale 6 en todas las medidas y B-A+9 = 15 cabe en
; 5 bits.
 ORG $C000                  ; @C000
 JSR DESTINO-1,PCR          ; C005 - C002 = 3: 11 0 00011 ; @C000 = 15 C3
A BSR B                     ; @C002 = 07 04
 LEAX B-A+9,PC              ; 15 en 5 bits: 11 0 01111 ; @C004 = 1A CF
DESTINO DW 0                ; @C006 = 0000
B NOP                       ; @C008 = A7
 END
