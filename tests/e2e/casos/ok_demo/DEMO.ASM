        ORG $4000
        LDAA #5
        LDAB #3
        STAA $0800
        END
