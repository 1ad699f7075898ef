        ORG $4000
        LDD #$0102
        LDX #$0304
        LDY #$0506
        LDS #$0708
        ADDD #$090A
        NOP
; fin
        END
