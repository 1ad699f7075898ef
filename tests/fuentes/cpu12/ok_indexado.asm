; opciones: --cpu12
; Indexado: cada forma del post-byte en sus bordes, con X, Y, SP y PC.
 ORG $1000              ; @1000
* 5 bits (-16..15)
 LDAA -16,X             ; @1000 = A6 10
 LDAA 15,X              ; @1002 = A6 0F
 LDAA -1,X              ; @1004 = A6 1F
 LDAA 0,X               ; = A6 00
 LDAA ,X                ; = A6 00
 LDAA 15,Y              ; = A6 4F
 LDAA -16,Y             ; = A6 50
 LDAA ,Y                ; = A6 40
 LDAA 2,SP              ; = A6 82
 LDAA -16,SP            ; = A6 90
 LDAA ,SP               ; = A6 80
 LDAA 15,PC             ; = A6 CF
 LDAA -16,PC            ; = A6 D0
 LDAA ,PC               ; = A6 C0
* 9 bits (-256..255): 16 y -17 ya no caben en 5
 LDAA 16,X              ; = A6 E0 10
 LDAA -17,X             ; = A6 E1 EF
 LDAA 100,X             ; = A6 E0 64
 LDAA 255,X             ; = A6 E0 FF
 LDAA -256,X            ; = A6 E1 00
 LDAA 255,Y             ; = A6 E8 FF
 LDAA -256,Y            ; = A6 E9 00
 LDAA 16,SP             ; = A6 F0 10
 LDAA -17,SP            ; = A6 F1 EF
 LDAA 16,PC             ; = A6 F8 10
 LDAA -17,PC            ; = A6 F9 EF
* 16 bits: 256 y -257 ya no caben en 9
 LDAA 256,X             ; = A6 E2 0100
 LDAA -257,X            ; = A6 E2 FEFF
 LDAA 1000,X            ; = A6 E2 03E8
 LDAA 32767,X           ; = A6 E2 7FFF
 LDAA -32768,X          ; = A6 E2 8000
 LDAA 65535,X           ; = A6 E2 FFFF
 LDAA 256,Y             ; = A6 EA 0100
 LDAA -257,SP           ; = A6 F2 FEFF
 LDAA 1000,PC           ; = A6 FA 03E8
* desplazamiento de acumulador
 LDAA A,X               ; = A6 E4
 LDAA B,X               ; = A6 E5
 LDAA D,X               ; = A6 E6
 LDAA A,Y               ; = A6 EC
 LDAA B,Y               ; = A6 ED
 LDAA D,Y               ; = A6 EE
 LDAA A,SP              ; = A6 F4
 LDAA B,SP              ; = A6 F5
 LDAA D,SP              ; = A6 F6
 LDAA A,PC              ; = A6 FC
 LDAA B,PC              ; = A6 FD
 LDAA D,PC              ; = A6 FE
* auto pre/post incremento y decremento, n de 1 a 8
 LDAA 1,+X              ; = A6 20
 LDAA 8,+X              ; = A6 27
 LDAA 1,-X              ; = A6 2F
 LDAA 8,-X              ; = A6 28
 LDAA 1,X+              ; = A6 30
 LDAA 8,X+              ; = A6 37
 LDAA 1,X-              ; = A6 3F
 LDAA 8,X-              ; = A6 38
 LDAA 1,+Y              ; = A6 60
 LDAA 8,-Y              ; = A6 68
 LDAA 8,Y+              ; = A6 77
 LDAA 1,Y-              ; = A6 7F
 LDAA 3,+SP             ; = A6 A2
 LDAA 8,-SP             ; = A6 A8
 LDAA 1,SP+             ; = A6 B0
 LDAA 8,SP-             ; = A6 B8
* indirecto: siempre 16 bits
 LDAA [100,X]           ; = A6 E3 0064
 LDAA [-1,X]            ; = A6 E3 FFFF
 LDAA [0,Y]             ; = A6 EB 0000
 LDAA [-32768,SP]       ; = A6 F3 8000
 LDAA [65535,PC]        ; = A6 FB FFFF
 LDAA [D,X]             ; = A6 E7
 LDAA [D,Y]             ; = A6 EF
 LDAA [D,SP]            ; = A6 F7
 LDAA [D,PC]            ; = A6 FF
* otras instrucciones con columna indexada
 STAA 2,SP              ; = 6A 82
 LDX 0,Y                ; = EE 40
 JSR 0,X                ; = 15 00
 JMP [D,X]              ; = 05 E7
 CLR 255,SP             ; = 69 F0 FF
 TST 1,X+               ; = E7 30
 LEAX 1,X               ; = 1A 01
 LEAS -2,SP             ; = 1B 9E
 LEAY B,Y               ; = 19 ED
 EMAXD 0,X              ; = 18 1A 00
 MAXA 100,X             ; = 18 18 E0 64
 MINM [D,Y]             ; = 18 1D EF
 TBL 15,X               ; = 18 3D 0F
 TBL -16,Y              ; = 18 3D 50
 ETBL A,Y               ; = 18 3F EC
 ETBL 1,SP+             ; = 18 3F B0
