; opciones: --cpu12
; Inmediatos de 8 y 16 bits en sus bordes, directo frente a extendido, las
; instrucciones sin directo y las inherentes de codigo fijo.
 ORG $1000              ; @1000
* inmediato de 8 bits: -128..255
 LDAA #-128             ; @1000 = 86 80
 LDAA #255              ; @1002 = 86 FF
 LDAA #-1               ; = 86 FF
 LDAA #0                ; = 86 00
 ADDB #$7F              ; = CB 7F
 ANDCC #$FE             ; = 10 FE
 ORCC #$10              ; = 14 10
* inmediato de 16 bits: -32768..65535, siempre dos bytes
 LDD #-32768            ; = CC 8000
 LDD #65535             ; = CC FFFF
 LDD #256               ; = CC 0100
 LDX #5                 ; = CE 0005
 LDX #-1                ; = CE FFFF
 CPS #$FF               ; = 8F 00FF
 SUBD #1                ; = 83 0001
* directo si cabe en 0..$FF y la instruccion lo tiene
 LDAA 0                 ; = 96 00
 LDAA $FF               ; = 96 FF
 LDAA $100              ; = B6 0100
 LDAA $FFFF             ; = B6 FFFF
 STAA $80               ; = 5A 80
 STD $1234              ; = 7C 1234
 JSR $50                ; = 17 50
 JSR $1234              ; = 16 1234
* sin directo: siempre extendido
 JMP $50                ; = 06 0050
 JMP $FFFF              ; = 06 FFFF
 CLR $FF                ; = 79 00FF
 CLR $100               ; = 79 0100
 TST 0                  ; = F7 0000
 INC $10                ; = 72 0010
* inherentes, tambien las de codigo fijo de dos bytes
 NOP                    ; = A7
 INX                    ; = 08
 BGND                   ; = 00
 RTS                    ; = 3D
 CLC                    ; = 10 FE
 SEI                    ; = 14 10
 ABX                    ; = 1A E5
 ABY                    ; = 19 ED
 DES                    ; = 1B 9F
 INS                    ; = 1B 81
 TAP                    ; = B7 02
 TPA                    ; = B7 20
 XGDX                   ; = B7 C5
 ABA                    ; = 18 06
 IDIV                   ; = 18 10
 STOP                   ; = 18 3E
