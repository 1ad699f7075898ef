; opciones: --cpu12
; Las lineas que no nombran nada (fijas) entre las que cambian de tamano o
; de valor de una medida a otra: ocupan siempre lo mismo y van detras de lo
; que crece; las etiquetas, el EQU, el DS y el ORG que dependen de ellas
; toman sus valores finales.
 ORG $00F8           ; @00F8
 LDAA LEJOS          ; @00F8 = B6 0102
 LDAA $10            ; @00FB = 96 10
 LDAA 20,X           ; @00FD = A6 E0 14
 DC.B 1,2            ; @0100 = 01 02
LEJOS NOP            ; @0102 = A7
TAM EQU LEJOS-$00F8
 DS.B TAM            ; @0103
SIGUE NOP            ; @010D = A7
 ORG SIGUE+$20       ; @012D
 LDAA #1             ; @012D = 86 01
 DC.W LEJOS,TAM      ; @012F = 0102 000A
 LDAB #TAM           ; @0133 = C6 0A
 BRA SIGUE           ; @0135 = 20 D6
 END
