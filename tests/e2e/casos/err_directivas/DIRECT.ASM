        ORG $1000
SINV    EQU A,X
        DS.B #3
        DC.B #NADA
        DS.W A,Y
AQUI    NOP
        BRA AQUI
        LDAA SINV
        ORG AQUI
        TITLE
        END NADA
        NOP
