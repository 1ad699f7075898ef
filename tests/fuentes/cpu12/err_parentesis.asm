; opciones: --cpu12
; 33 parentesis abiertos a la vez (32 valen: ok_expresiones). La linea pasa
; de 79 caracteres: el caso supone que --cpu12 lee la linea entera.
 ORG $1000 ; @1000
 DB (((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))) ; error: PARENTESIS ANIDADOS A MAS DE 32 NIVELES
 NOP ; = A7
