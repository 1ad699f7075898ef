        ORG     $4000
1MAL    NOP                     ; etiqueta no valida
        LDAA    NADA            ; etiqueta no definida
        NOEXISTE $10            ; instruccion no valida
        LDAA    #$1G            ; operando no valido
        LDAA    #$1234          ; modo no permitido
        BRA     $5000           ; salto fuera de rango
LDAA    NOP                     ; una mnemonica como etiqueta
2X      LDAA    OTRA            ; dos errores en una linea
        ldaa    #1
        LDAA    "sin cerrar
        LDAA    #LABEL
        LDAA    ETQ,X
ETQ     LDAA    #65536
        ORG     ETQ
        DC.B    -1
        END
