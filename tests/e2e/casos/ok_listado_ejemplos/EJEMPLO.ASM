; lineas de ejemplo del listado, cada una en su direccion
        ORG $1000
INICIO  LDAA #$10
        LDX #5
        CLR $10
        LDAA 4,X
        STAA $20,Y
        ABA
BUCLE   BRA BUCLE
        INX
        TAP
TECLA   EQU $20
        DC.B $41
        DC.W $1234
        END
