        TITLE   1
RAM     EQU     $0800
TECLA   EQU     $20
UNO     EQU     1
        ORG     $4000
        DS.B    2
        DS.W    3
        DC.B    $41
        DC.B    255
        DC.B    256
        DC.W    $1234
        DC.W    5
        DC.B    "A"
        DC.W    "AB"
        DC.B    %11111111
        DC.W    @777
        LDAA    TECLA
        ORG     RAM
        EQU     5
        TITLE
        TITLE   PALABRA
        END     $4000
        NOP                     ; despues de END no se lee
