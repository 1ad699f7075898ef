        ORG $4000
INICIO  LDAA #1
        LDAB #2
        ABA
        STAA $0800
        ; comentario
        INCA
        DECB
        BNE INICIO
        LDAA #$1234
        NOP
        END
