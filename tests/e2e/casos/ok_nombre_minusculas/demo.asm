inicio  LDAA #$ff
        BRA inicio
        END
