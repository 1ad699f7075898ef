; Codigo solo completado con DC.B: la codificacion real del CPU12 de formas
; que el lenguaje no tiene, derivada a mano.
; TFR, EXG y SEX (codigo B7) llevan un post-byte: bit 7 = 1 para EXG y 0 para
; TFR y SEX, bits 6-4 el registro de origen y 2-0 el de destino, con A=0,
; B=1, CCR=2, D=4, X=5, Y=6, SP=7. EXG D,X es 1 100 0 101 = C5, el mismo
; codigo que XGDX.
; DBNE B,BUCLE: codigo 04 y post-byte con la operacion en los bits 7-5 (000
; DBEQ, 001 DBNE, 010 TBEQ, 011 TBNE, 100 IBEQ, 101 IBNE), el signo del
; desplazamiento de 9 bits en el bit 4 y el registro en los bits 2-0. El
; desplazamiento se mide desde 400C, tras los tres bytes: 4008 - 400C = -4,
; signo 1 y byte bajo FC, post-byte 001 1 0 001 = 31.
; BSET y BCLR: el codigo y la direccion o el post-byte indexado, y la mascara
; detras: directo 4C dd mm, extendido 1D hh ll mm, indexado 0C xb mm (5,X:
; post-byte 05, desplazamiento de 5 bits con X).
; BRSET y BRCLR: ademas un desplazamiento de 8 bits medido desde el final de
; la instruccion. BRSET $50,#$01,ESPERA ocupa 4016..4019: 4016 - 401A = -4,
; FC. BRCLR $1234,#$80,SIGUE ocupa 401A..401E: 401F - 401F = 0, 00.
; CALL $8000,$30: 4A hh ll y el byte de pagina. TRAP $30: 18 y el numero.
        ORG     $4000     ; @4000
INICIO  LDAA    #$05      ; @4000 = 86 05
        TFR               ; @4002 = B7 ; con lo que sigue, TFR A,B = B7 01
        DC.B    $01       ; @4003 = 01
        SEX               ; @4004 = B7 ; con lo que sigue, SEX A,D = B7 04
        DC.B    $04       ; @4005 = 04
        EXG               ; @4006 = B7 ; con lo que sigue, EXG D,X = B7 C5
        DC.B    $C5       ; @4007 = C5
BUCLE   DECB              ; @4008 = 53
        DC.B    $04       ; @4009 = 04 ; con lo que sigue, DBNE B,BUCLE = 04 31 FC
        DC.B    $31       ; @400A = 31
        DC.B    $FC       ; @400B = FC
        BSET    $50       ; @400C = 4C 50 ; con lo que sigue, BSET $50,#$01 = 4C 50 01
        DC.B    $01       ; @400E = 01
        BCLR    $1234     ; @400F = 1D 12 34 ; con lo que sigue, BCLR $1234,#$80 = 1D 12 34 80
        DC.B    $80       ; @4012 = 80
        BSET    5,X       ; @4013 = 0C 05 ; con lo que sigue, BSET 5,X,#$0F = 0C 05 0F
        DC.B    $0F       ; @4015 = 0F
ESPERA  BRSET   $50       ; @4016 = 4E 50 ; con lo que sigue, BRSET $50,#$01,ESPERA
        DC.B    $01       ; @4018 = 01
        DC.B    $FC       ; @4019 = FC
        BRCLR   $1234     ; @401A = 1F 12 34 ; con lo que sigue, BRCLR $1234,#$80,SIGUE
        DC.B    $80       ; @401D = 80
        DC.B    $00       ; @401E = 00
SIGUE   CALL    $8000     ; @401F = 4A 80 00 ; con lo que sigue, CALL $8000,$30
        DC.B    $30       ; @4022 = 30
        TRAP              ; @4023 = 18 ; con lo que sigue, TRAP $30 = 18 30
        DC.B    $30       ; @4024 = 30
FIN     BRA     FIN       ; @4025 = 20 FE
        END               ; @4027
