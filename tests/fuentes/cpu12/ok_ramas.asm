; opciones: --cpu12
; Ramas como se escriben: las cortas con 8 bits (-128..127), las largas
; con 16 (4 bytes), desde la instruccion siguiente. Un numero es el destino.
 ORG $1000              ; @1000
 BRA *                  ; @1000 = 20 FE
 BRA *+2                ; @1002 = 20 00
 BSR *                  ; @1004 = 07 FE
 BNE ADEL               ; @1006 = 26 7F
 BCC *                  ; = 24 FE
 BCS *                  ; = 25 FE
 BEQ *                  ; = 27 FE
 BGE *                  ; = 2C FE
 BGT *                  ; = 2E FE
 BHI *                  ; = 22 FE
 BHS *                  ; = 24 FE
 BLE *                  ; = 2F FE
 BLO *                  ; = 25 FE
 BLS *                  ; = 23 FE
 BLT *                  ; = 2D FE
 BMI *                  ; = 2B FE
 BPL *                  ; = 2A FE
 BRN *                  ; = 21 FE
 BVC *                  ; = 28 FE
 BVS *                  ; = 29 FE
 ORG $1087              ; @1087
ADEL: NOP               ; @1087 = A7
* -128
 ORG $1100              ; @1100
ATRAS: NOP              ; @1100 = A7
 ORG $117E              ; @117E
 BEQ ATRAS              ; @117E = 27 80
 BRA $1180              ; @1180 = 20 FE
* largas
 LBRA *                 ; @1182 = 18 20 FFFC
 LBEQ *+4               ; @1186 = 18 27 0000
 LBCC *                 ; = 18 24 FFFC
 LBCS *                 ; = 18 25 FFFC
 LBGE *                 ; = 18 2C FFFC
 LBGT *                 ; = 18 2E FFFC
 LBHI *                 ; = 18 22 FFFC
 LBLE *                 ; = 18 2F FFFC
 LBLS *                 ; = 18 23 FFFC
 LBLT *                 ; = 18 2D FFFC
 LBMI *                 ; = 18 2B FFFC
 LBNE *                 ; = 18 26 FFFC
 LBPL *                 ; = 18 2A FFFC
 LBRN *                 ; = 18 21 FFFC
 LBVC *                 ; = 18 28 FFFC
 LBVS *                 ; = 18 29 FFFC
 LBRA ATRAS             ; @11C2 = 18 20 FF3A
* bordes de 16 bits: +32767 y -32768
 ORG $2000              ; @2000
 LBNE LEJOS             ; @2000 = 18 26 7FFF
 ORG $A003              ; @A003
LEJOS: NOP              ; @A003 = A7
 ORG $0200              ; @0200
BAJO: NOP               ; @0200 = A7
 ORG $81FC              ; @81FC
 LBRA BAJO              ; @81FC = 18 20 8000
