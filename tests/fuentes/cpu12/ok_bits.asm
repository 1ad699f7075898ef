; opciones: --cpu12
; BSET BCLR (operando, mascara) y BRSET BRCLR (operando, mascara, destino)
; en directo, extendido e indexado; la mascara con o sin #. El destino se
; cuenta desde la instruccion siguiente.
VARB EQU $40
 ORG $1000              ; @1000
 BSET $50,#$01          ; @1000 = 4C 50 01
 BSET $FF,#$80          ; @1003 = 4C FF 80
 BSET VARB,#$80         ; = 4C 40 80
 BSET $100,#$80         ; = 1C 0100 80
 BSET $1234,$0F         ; = 1C 1234 0F
 BSET $50,#-1           ; = 4C 50 FF
 BSET 0,X,#1            ; = 0C 00 01
 BSET 100,X,#$FF        ; = 0C E0 64 FF
 BSET 1000,Y,#2         ; = 0C EA 03E8 02
 BSET 1,X+,#4           ; = 0C 30 04
 BSET A,SP,#8           ; = 0C F4 08
 BCLR $50,#$01          ; = 4D 50 01
 BCLR $2000,#$C0        ; = 1D 2000 C0
 BCLR 2,SP,#$10         ; = 0D 82 10
* BRSET y BRCLR a la linea misma: -(tamano)
 BRSET $50,#$01,*       ; = 4E 50 01 FC
 BRSET $1234,#$80,*     ; = 1E 1234 80 FB
 BRSET 0,X,#1,*         ; = 0E 00 01 FC
 BRSET 100,X,#1,*       ; = 0E E0 64 01 FB
 BRSET 1000,X,#1,*      ; = 0E E2 03E8 01 FA
 BRCLR 10,X,#$80,*      ; = 0F 0A 80 FC
* a la instruccion siguiente: 0
 BRCLR $50,$02,*+4      ; = 4F 50 02 00
 BRCLR $300,#1,*+5      ; = 1F 0300 01 00
* bordes de 8 bits: +127 y -128
 ORG $1100              ; @1100
 BRSET $50,#1,ADEL      ; @1100 = 4E 50 01 7F
 ORG $1183              ; @1183
ADEL: NOP               ; @1183 = A7
 ORG $1200              ; @1200
ATRAS: NOP              ; @1200 = A7
 ORG $127B              ; @127B
 BRCLR $1234,#1,ATRAS   ; @127B = 1F 1234 01 80
