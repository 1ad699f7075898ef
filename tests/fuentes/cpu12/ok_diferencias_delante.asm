; opciones: --cpu12
; Diferencias de etiquetas de mas adelante (FIN-INI): en la primera medida
; FIN aun no tiene valor, y la diferencia no puede dejar su tamano en la
; forma mas larga: cada linea toma la mas corta que contiene el valor final
; (FIN-INI = 12).
 ORG $1000                ; @1000
INI NOP                   ; @1000 = A7
 LDAA FIN-INI,X           ; 12 en 5 bits ; @1001 = A6 0C
 LDAA FIN-INI             ; directo $0C ; @1003 = 96 0C
 LDAB INI-FIN,Y           ; -12 en 5 bits: 010 10100 ; @1005 = E6 54
 STAA FIN-INI+$F0         ; directo $FC ; @1007 = 5A FC
 LDAA FIN-INI+$F0,X       ; 252 en 9 bits ; @1009 = A6 E0FC
FIN NOP                   ; @100C = A7
 END
