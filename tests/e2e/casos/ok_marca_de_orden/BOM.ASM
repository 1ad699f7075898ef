INICIO  LDAA #$10
        BRA INICIO
        END
