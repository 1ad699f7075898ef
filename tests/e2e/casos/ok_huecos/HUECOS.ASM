DATOS   EQU $0800
        ORG $C000
        DC.B $AA
        DC.W $1234
INICIO  LDAA #1
        STAA DATOS
        DS.B 4
        LDAB #2
        DS.W 2
        INCA
        DC.B "A"
        DEX
        ORG $C015
        INX
        ORG $D000
        NOP
        DC.W 256
        RTS
        END
