        ORG     $4000
LOOP    DECA
        BNE     LOOP
LOOP    DECB                    ; otra vez LOOP
        BNE     LOOP            ; va al primer LOOP
VALOR   EQU     $20
VALOR   EQU     $30             ; otra vez VALOR
        LDAA    VALOR           ; vale $20
CUENTA  EQU     LOOP            ; no define CUENTA
CUENTA  DS.B    1
        LDAA    CUENTA
        END
