; DEMO.ASM - programa de ejemplo para el ensamblador del 68HC12
;
; Copia un mensaje de doce caracteres de la ROM a la RAM, cuenta los
; caracteres copiados y deja la cuenta en CUENTA; luego espera sin fin.
; Los operandos inmediatos son siempre numeros: el lenguaje no admite
; etiquetas detras de "#".

RAM     EQU     $0800          ; principio de la RAM interna

        ORG     $4000
INICIO  LDS     #$0A00         ; pila al final de la RAM
        LDX     #$4100         ; origen: MENSAJE
        LDY     #$0800         ; destino: RAM
        CLRB                   ; B cuenta los caracteres
COPIA   LDAA    0,X            ; toma un caracter
        STAA    0,Y            ; y lo deja en la RAM
        INX
        INY
        INCB
        CMPB    #12            ; doce caracteres
        BNE     COPIA
        STAB    CUENTA
        JSR     PAUSA          ; una espera corta
FIN     BRA     FIN            ; bucle sin fin

PAUSA   LDAA    #$FF
ESPERA  DECA
        BNE     ESPERA
        RTS

CUENTA  DS.B    1              ; cuenta de caracteres copiados

        ORG     $4100
MENSAJE DC.B    "H"
        DC.B    "O"
        DC.B    "L"
        DC.B    "A"
        DC.W    $2C20          ; coma y blanco
        DC.B    "6"
        DC.B    "8"
        DC.B    "H"
        DC.B    "C"
        DC.B    "1"
        DC.B    "2"
        END
