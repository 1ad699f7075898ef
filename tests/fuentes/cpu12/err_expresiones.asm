; opciones: --cpu12
; Errores de expresion: division por cero, resultado fuera de 32 bits con
; signo, desplazamiento de bits fuera de 0..31, literal que no cabe en 32
; bits, texto de varios caracteres donde va un valor.
 ORG $1000 ; @1000
 DC.B 1/0 ; error: DIVISION POR CERO
 DC.B 5%0 ; error: DIVISION POR CERO
 LDAA #1/(2-2) ; error: DIVISION POR CERO
 DC.W $7FFFFFFF+1 ; error: DESBORDE: EL RESULTADO NO CABE EN 32 BITS
 DC.W -(-2147483647-1) ; error: DESBORDE: EL RESULTADO NO CABE EN 32 BITS
 DC.W (-2147483647-1)/-1 ; error: DESBORDE: EL RESULTADO NO CABE EN 32 BITS
 DC.W 65536*65536 ; error: DESBORDE: EL RESULTADO NO CABE EN 32 BITS
 DC.W -2147483647-2 ; error: DESBORDE: EL RESULTADO NO CABE EN 32 BITS
 DC.W 1<<32 ; error: DESPLAZAMIENTO DE BITS NO VALIDO: 32
 DC.W 1>>-1 ; error: DESPLAZAMIENTO DE BITS NO VALIDO: -1
 DC.W $100000000 ; error: LITERAL FUERA DE RANGO: $100000000
 DC.W 4294967296 ; error: LITERAL FUERA DE RANGO: 4294967296
 LDAA #"AB" ; error: TEXTO DE VARIOS CARACTERES: "AB"
 NOP ; = A7
