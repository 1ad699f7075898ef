; opciones: --cpu12
; MOVB y MOVW en sus seis formas: #,ext  #,idx  ext,ext  ext,idx  idx,ext
; idx,idx (el post-byte va antes que el otro operando). Sin directo: una
; direccion de 8 bits se escribe extendida.
 ORG $1000              ; @1000
 MOVB #1,$0800          ; @1000 = 18 0B 01 0800
 MOVB #1,1,X+           ; @1005 = 18 08 30 01
 MOVB #-128,D,X         ; = 18 08 E6 80
 MOVB #255,$50          ; = 18 0B FF 0050
 MOVB $1000,$2000       ; = 18 0C 1000 2000
 MOVB $50,$60           ; = 18 0C 0050 0060
 MOVB $1000,2,Y         ; = 18 09 42 1000
 MOVB 15,X,$2000        ; = 18 0D 0F 2000
 MOVB A,X,B,Y           ; = 18 0A E4 ED
 MOVB -16,SP,15,Y       ; = 18 0A 90 4F
 MOVB 8,-X,1,SP+        ; = 18 0A 28 B0
 MOVW #$1234,$0800      ; = 18 03 1234 0800
 MOVW #-1,0,X           ; = 18 00 00 FFFF
 MOVW #65535,$50        ; = 18 03 FFFF 0050
 MOVW #-32768,0,Y       ; = 18 00 40 8000
 MOVW $1000,$2000       ; = 18 04 1000 2000
 MOVW $1000,2,SP+       ; = 18 01 B1 1000
 MOVW 8,-Y,$2000        ; = 18 05 68 2000
 MOVW 2,X+,4,Y+         ; = 18 02 31 73
 MOVW D,SP,-1,X         ; = 18 02 F6 1F
 movb #1,$800           ; = 18 0B 01 0800
