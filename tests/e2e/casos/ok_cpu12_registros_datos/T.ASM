; Registros S de 16 bytes con lineas de datos largas y cortas
        ORG     $1000
        NOP
        FCC     "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        MOVW    #$1234,$0800
        LDAA    #$55
        DC.B    1,2,3,4,5,6,7,8,9,10
        MOVB    #$FF,$0003
        DC.B    $11,$22,$33,$44,$55,$66,$77,$88
        LDX     #$ABCD
        LDAA    #$7F
LLENO:  NOP
        ORG     $2000
        LDAA    #$01
        FCC     "abcdefghijklmnopqrstuvwxyz0123456789"
        MOVW    #$ABCD,$1234
        LDX     #$0102
        DC.B    $F1,$F2,$F3,$F4,$F5,$F6,$F7,$F8
        END
