; opciones: --cpu12
; Un e,PCR hacia delante tras lineas que crecen en la misma medida: con el
; destino de la medida anterior y la direccion de esta parece negativo y pide
; 9 bits; asentados los tamanos, la medida de ajuste le deja los 5 que bastan.
 ORG $1000          ; @1000
 LDAA FWD           ; @1000 = B6 1033
 LDAA FWD           ; @1003 = B6 1033
 LDAA FWD           ; @1006 = B6 1033
 LDAA FWD           ; @1009 = B6 1033
 LDAA FWD           ; @100C = B6 1033
 LDAA FWD           ; @100F = B6 1033
 LDAA FWD           ; @1012 = B6 1033
 LDAA FWD           ; @1015 = B6 1033
 LDAA FWD           ; @1018 = B6 1033
 LDAA FWD           ; @101B = B6 1033
 LDAA FWD           ; @101E = B6 1033
 LDAA FWD           ; @1021 = B6 1033
 LDAA FWD           ; @1024 = B6 1033
 LDAA FWD           ; @1027 = B6 1033
 LDAA FWD           ; @102A = B6 1033
 LDAA FWD           ; @102D = B6 1033
 LDAA FWD           ; @1030 = B6 1033
FWD NOP             ; @1033 = A7
 LDAA T,PCR         ; @1034 = A6 C0
T NOP               ; @1036 = A7
 END
