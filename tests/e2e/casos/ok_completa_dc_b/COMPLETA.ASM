; Codigo solo completado con DC.B: la codificacion real del CPU12
        ORG     $4000
INICIO  LDAA    #$05
        TFR                     ; TFR A,B = B7 01
        DC.B    $01
        SEX                     ; SEX A,D = B7 04
        DC.B    $04
        EXG                     ; EXG D,X = B7 C5
        DC.B    $C5
BUCLE   DECB
        DC.B    $04             ; DBNE B,BUCLE = 04 31 FC
        DC.B    $31
        DC.B    $FC
        BSET    $50             ; BSET $50,#$01 = 4C 50 01
        DC.B    $01
        BCLR    $1234           ; BCLR $1234,#$80 = 1D 12 34 80
        DC.B    $80
        BSET    5,X             ; BSET 5,X,#$0F = 0C 05 0F
        DC.B    $0F
ESPERA  BRSET   $50             ; BRSET $50,#$01,ESPERA
        DC.B    $01
        DC.B    $FC
        BRCLR   $1234           ; BRCLR $1234,#$80,SIGUE
        DC.B    $80
        DC.B    $00
SIGUE   CALL    $8000           ; CALL $8000,$30
        DC.B    $30
        TRAP                    ; TRAP $30 = 18 30
        DC.B    $30
FIN     BRA     FIN
        END
