        ORG $1000
1MAL    NOP
        LDAA NADA
        SALTA $10
        LDAA #-1
        LDAA #$1234
        BRA $1082
        BRA $1085
        BRA $0F87
        LBRA $900A
        LBRA $900F
2MAL    LDAA NADA
        END
