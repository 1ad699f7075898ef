; Instrucciones de bits, maximos y minimos, tablas y movimientos
        ORG     $4000
        BCLR    $40
        BSET    $1000
        BRCLR   0,X
        BRSET   $20,Y
        EMAXD   0,X
        EMAXM   9,X
        EMIND   0,Y
        EMINM   $10,Y
        MAXA    1,X
        MAXM    2,Y
        MINA    3,X
        MINM    200,Y
        TBL     0,X
        ETBL    8,Y
        LEAX    5,X
        LEAY    10,Y
        LEAS    0,X
        EXG     $10
        TFR     $21
        SEX     $10
        TRAP    $30
        EMUL
        EMULS
        END
