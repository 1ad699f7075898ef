; opciones: --cpu12
; DBEQ DBNE TBEQ TBNE IBEQ IBNE: 04, el byte de operacion (bits 7-5 la
; operacion, bit 4 el signo, bits 2-0 el registro) y el byte bajo del
; desplazamiento de 9 bits desde la instruccion siguiente.
 ORG $1000              ; @1000
* cada registro, desplazamiento 0 (*+3 es la instruccion siguiente)
 DBEQ A,*+3             ; @1000 = 04 00 00
 DBEQ B,*+3             ; @1003 = 04 01 00
 DBEQ D,*+3             ; = 04 04 00
 DBEQ X,*+3             ; = 04 05 00
 DBEQ Y,*+3             ; = 04 06 00
 DBEQ SP,*+3            ; = 04 07 00
 DBNE SP,*+3            ; = 04 27 00
* cada operacion hacia atras, a la linea misma: -3
 DBNE A,*               ; = 04 30 FD
 TBEQ B,*               ; = 04 51 FD
 TBNE D,*               ; = 04 74 FD
 IBEQ X,*               ; = 04 95 FD
 IBNE Y,*               ; = 04 B6 FD
 IBNE SP,*              ; = 04 B7 FD
 dbne a,*               ; = 04 30 FD
* 27 bytes hacia atras
 ORG $1100              ; @1100
CICLO: NOP              ; @1100 = A7
 ORG $1118              ; @1118
 DBNE A,CICLO           ; @1118 = 04 30 E5
* bordes de 9 bits: +255 y -256
 ORG $1200              ; @1200
 TBNE X,ADEL            ; @1200 = 04 65 FF
 ORG $1302              ; @1302
ADEL: NOP               ; @1302 = A7
 ORG $1400              ; @1400
ATRAS: NOP              ; @1400 = A7
 ORG $14FD              ; @14FD
 IBEQ D,ATRAS           ; @14FD = 04 94 00
