; opciones: --cpu12
; Directivas rechazadas: ORG, EQU, DS.B, DS.W (y RMB, DS) solo con nombres
; de lineas anteriores; operando que falta; texto de varios caracteres fuera
; de DC.B, FCB, DB y FCC. Ninguna de estas lineas ocupa bytes.
 ORG LUEGO ; @0000 ; error: NOMBRE NO DEFINIDO ANTES: LUEGO
 ORG $1000 ; @1000
X1 EQU Y1 ; error: NOMBRE NO DEFINIDO ANTES: Y1
 DS.B TAM ; @1000 ; error: NOMBRE NO DEFINIDO ANTES: TAM
 DS.W TAM ; @1000 ; error: NOMBRE NO DEFINIDO ANTES: TAM
 RMB TAM ; @1000 ; error: NOMBRE NO DEFINIDO ANTES: TAM
 NOP ; @1000 = A7
 DC.B ; error: FALTA EL OPERANDO
 DC.W ; error: FALTA EL OPERANDO
 ORG ; error: FALTA EL OPERANDO
 DS.B ; error: FALTA EL OPERANDO
 TITLE ; error: FALTA EL OPERANDO
 DW "AB" ; error: TEXTO DE VARIOS CARACTERES: "AB"
Y1 EQU 1
TAM EQU 2
LUEGO EQU $3000
 NOP ; @1001 = A7
