; Inmediatos de 8 y 16 bits en todas las bases
        ORG     $4000
INICIO  LDAA    #$10
        LDAB    #255
        ADDA    #@17
        ANDA    #%10101010
        CMPA    #"A"
        ORAB    #$0
        LDX     #5
        LDY     #$1234
        LDS     #$0A00
        LDD     #@177777
        ADDD    #%1111000011110000
        CPD     #65535
        CPX     #0
        CPY     #$FF
        SUBD    #256
        ANDCC   #$FE
        ORCC    #$10
        LDAA    #$1234          ; 16 bits en un registro de 8: modo no permitido
        END     INICIO
