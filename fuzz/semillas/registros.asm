; Registros de 16 bytes: cuarenta bytes tras un ORG, y uno justo de 16
        ORG     $4000
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        LDX     #$1234
        NOP
        ORG     $5000
        LDAA    #1
        LDAA    #1
        LDAA    #1
        LDAA    #1
        LDAA    #1
        LDAA    #1
        LDAA    #1
        LDAA    #1
        DC.B    1
        NOP
        DS.B    3
        NOP
        END
