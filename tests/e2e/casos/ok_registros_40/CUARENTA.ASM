        ORG $4000
        LDAA #0
        LDAA #1
        LDAA #2
        LDAA #3
        LDAA #4
        LDAA #5
        LDAA #6
        LDX #$1234
        STAA $1000
        STAA $1001
        STAA $1002
        STAA $1003
        STAA $1004
        STAA $1005
        STAA $1006
        LDAB #7
        END
