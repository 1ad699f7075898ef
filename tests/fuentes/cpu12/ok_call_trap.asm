; opciones: --cpu12
; CALL (direccion y pagina, indexado y pagina, indirectos), TRAP en los
; bordes de sus dos tramos, y EMACS MEM REV REVW WAV.
PAG EQU 2
 ORG $1000              ; @1000
 CALL $8000,0           ; @1000 = 4A 8000 00
 CALL $50,255           ; @1004 = 4A 0050 FF
 CALL SUB,PAG           ; = 4A 1100 02
 CALL 0,X,3             ; = 4B 00 03
 CALL 100,X,3           ; = 4B E0 64 03
 CALL 1000,SP,$10       ; = 4B F2 03E8 10
 CALL [D,X]             ; = 4B E7
 CALL [100,X]           ; = 4B E3 0064
 CALL [-1,Y]            ; = 4B EB FFFF
 TRAP #$30              ; = 18 30
 TRAP #$39              ; = 18 39
 TRAP $40               ; = 18 40
 TRAP #$FF              ; = 18 FF
 EMACS $1234            ; = 18 12 1234
 EMACS $50              ; = 18 12 0050
 MEM                    ; = 01
 REV                    ; = 18 3A
 REVW                   ; = 18 3B
 WAV                    ; = 18 3C
 ORG $1100              ; @1100
SUB: RTC                ; @1100 = 0A
