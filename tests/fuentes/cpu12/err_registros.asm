; opciones: --cpu12
; TFR, EXG y SEX rechazados: registro que no es de la clase, pareja que SEX
; no admite, partes que faltan o sobran. Ninguna ocupa bytes.
 ORG $1000 ; @1000
 TFR A,Q ; @1000 ; error: REGISTRO NO VALIDO: Q
 TFR PC,A ; error: REGISTRO NO VALIDO: PC
 EXG X,Z ; error: REGISTRO NO VALIDO: Z
 SEX X,A ; error: PAREJA DE REGISTROS NO VALIDA: X,A
 SEX A,B ; error: PAREJA DE REGISTROS NO VALIDA: A,B
 SEX D,X ; error: PAREJA DE REGISTROS NO VALIDA: D,X
 TFR A ; error: FALTAN OPERANDOS: TFR LLEVA 2
 EXG D ; error: FALTAN OPERANDOS: EXG LLEVA 2
 TFR A,B,X ; error: SOBRAN OPERANDOS: TFR LLEVA 2
 TFR ; error: FALTA EL OPERANDO
 EXG ; error: FALTA EL OPERANDO
 SEX ; error: FALTA EL OPERANDO
 NOP ; @1000 = A7
