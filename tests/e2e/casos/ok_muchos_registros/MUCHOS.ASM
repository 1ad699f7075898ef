        ORG $E000
        NOP
        DC.B 0
        NOP
        DC.B 1
        NOP
        DC.B 2
        NOP
        DC.B 3
        NOP
        DC.B 4
        NOP
        DC.B 5
        NOP
        DC.B 6
        NOP
        DC.B 7
        NOP
        DC.B 8
        NOP
        DC.B 9
        NOP
        DC.B 10
        NOP
        DC.B 11
        NOP
        DC.B 12
        NOP
        DC.B 13
        NOP
        DC.B 14
        NOP
        DC.B 15
        END
