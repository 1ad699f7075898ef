; Saltos relativos cortos y largos, hacia atras y hacia delante
        ORG     $4000
ATRAS   NOP
        BRA     ATRAS
        BNE     DELANTE
        BEQ     ATRAS
        BCC     $4000
        BSR     DELANTE
        DBEQ    ATRAS
        DBNE    DELANTE
        IBEQ    ATRAS
        IBNE    DELANTE
        TBEQ    ATRAS
        TBNE    DELANTE
        LBRA    ATRAS
        LBNE    DELANTE
        LBEQ    $4000
DELANTE BRA     DELANTE
        BRA     LEJOS           ; fuera de rango
        DS.B    200
LEJOS   BRN     ATRAS           ; fuera de rango
        END
