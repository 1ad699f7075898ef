; opciones: --cpu12
; Cadena de crecimientos de distinta clase: el extendido de la primera linea
; lleva Q de 15 a 16 (el indexado pasa a 9 bits), y ese crecimiento lleva R
; de $FF a $100 (la tercera pasa a extendido).
 ORG $0000              ; @0000
 LDAA VLEJ              ; @0000 = B6 0200
 LDAA Q,X               ; @0003 = A6 E0 12
 LDAA R                 ; @0006 = B6 0101
 DS.B 9                 ; @0009
Q: NOP                  ; @0012 = A7
 DS.B 238               ; @0013
R: NOP                  ; @0101 = A7
 ORG $0200              ; @0200
VLEJ: NOP               ; @0200 = A7
