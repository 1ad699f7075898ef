; opciones: --cpu12
; Directivas y sus alias: TITLE (numero o texto entre comillas), ORG (su
; etiqueta toma el origen nuevo), EQU, DC.B/DC.W con listas y textos, FCB DB
; FDB DW FCC, RMB DS DS.B DS.W (reservan sin bytes), END.
 TITLE 1
 TITLE "PROGRAMA DE PRUEBA"
TAM EQU 4
BASE EQU $2000
INICIO: ORG BASE        ; @2000
 DC.B 1,2,"texto",$0D   ; @2000 = 01 02 74 65 78 74 6F 0D
 DC.B -128,255,'z'      ; @2008 = 80 FF 7A
 DC.W 1,$1234,-1        ; @200B = 0001 1234 FFFF
 DC.W -32768,65535,$12  ; @2011 = 8000 FFFF 0012
 FCB 1,2                ; @2017 = 01 02
 DB $AA                 ; @2019 = AA
 FDB $1234,5            ; @201A = 1234 0005
 DW INICIO              ; @201E = 2000
 FCC "HOLA"             ; @2020 = 48 4F 4C 41
 RMB 2                  ; @2024
 DS 3                   ; @2026
 DS.B TAM               ; @2029
 DS.W 2                 ; @202D
FIN: DC.B FIN-INICIO    ; @2031 = 31
 DC.W FIN2-INICIO       ; @2032 = 0037
 LDX #INICIO            ; @2034 = CE 2000
FIN2: NOP               ; @2037 = A7
 END                    ; @2038
