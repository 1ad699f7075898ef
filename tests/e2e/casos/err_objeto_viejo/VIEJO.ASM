        ORG $0100
        LDAA #1
        ldaa #2
        END
