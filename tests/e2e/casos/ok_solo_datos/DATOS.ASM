        ORG $3000
        DC.B 1
        DS.B 2
        DC.W $BEEF
        NOP
        END
