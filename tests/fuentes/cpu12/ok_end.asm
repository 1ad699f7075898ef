; opciones: --cpu12
; END termina el ensamblado: las lineas que lo siguen no se leen (ni sus
; errores ni sus bytes cuentan).
 ORG $1000              ; @1000
 NOP                    ; @1000 = A7
 END                    ; @1001
 BASURA QUE NO SE LEE
 NOP
 DC.B 256
