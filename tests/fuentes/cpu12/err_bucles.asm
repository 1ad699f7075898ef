; opciones: --cpu12
; Primitivas de bucle rechazadas. Fuera de rango la linea ocupa sus 3 bytes;
; con registro no valido o partes que faltan, ninguno.
 ORG $1000 ; @1000
 DBNE X,LEJOS ; @1000 ; error: SALTO FUERA DE RANGO: 256 NO CABE EN 9 BITS
 NOP ; @1003 = A7
 ORG $1103 ; @1103
LEJOS: NOP ; @1103 = A7
 ORG $1200 ; @1200
ATRAS: NOP ; @1200 = A7
 ORG $12FE ; @12FE
 TBEQ A,ATRAS ; @12FE ; error: SALTO FUERA DE RANGO: -257 NO CABE EN 9 BITS
 NOP ; @1301 = A7
 DBNE CCR,ATRAS ; error: REGISTRO NO VALIDO: CCR
 IBEQ PC,ATRAS ; error: REGISTRO NO VALIDO: PC
 DBNE A ; error: FALTAN OPERANDOS: DBNE LLEVA 2
 IBNE ; error: FALTA EL OPERANDO
 NOP ; @1302 = A7
