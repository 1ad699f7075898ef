; Direccionamiento directo, extendido e indexado por X e Y
        ORG     $0800
DATO    DS.B    1
TABLA   DS.W    4
        ORG     $4000
        LDAA    $40
        STAA    $1000
        LDAB    DATO
        STAB    TABLA
        CLR     $40
        INC     $0800
        JMP     $4000
        JSR     RUTINA
        LDAA    0,X
        LDAA    8,X
        LDAA    9,X
        STAA    $FF,Y
        LDD     4,y
        STD     $20,Y
        LDX     DATO,X
        CALL    $4000
RUTINA  RTS
        END
