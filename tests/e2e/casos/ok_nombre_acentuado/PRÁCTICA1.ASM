        ORG $2000
BUCLE   DECA
        BNE BUCLE
        END
