; SUMA.ASM - ejemplo del lenguaje completo (ensamblador --cpu12 SUMA.ASM)
;
; Suma los bytes de TABLA con la subrutina SUMA, guarda la suma de 16 bits
; en RESULTADO y muestra su byte bajo en los LED del puerto B.

        INCLUDE "regs.inc"

        ORG     $4000
INICIO: LDS     #PILA
        MOVB    #$FF,DDRB      ; todo el puerto B de salida
        LDX     #TABLA
        LDAB    #FIN-TABLA     ; cuantos bytes tiene la tabla
        PSHB                   ; la cuenta se pasa en la pila
        JSR     SUMA
        LEAS    1,SP           ; quita la cuenta de la pila
        STD     RESULTADO
        STAB    PORTB
        BRA     *

; SUMA: suma los bytes que empiezan en X; la cuenta esta en la pila, tras
; la direccion de vuelta (2,SP). Devuelve la suma en D.
SUMA:   LDAB    2,SP
        TFR     B,Y            ; Y: los bytes que faltan
        CLRA
        CLRB                   ; D = 0
CICLO:  ADDB    1,X+           ; suma el byte y pasa al siguiente
        ADCA    #0             ; el acarreo, al byte alto
        DBNE    Y,CICLO
        RTS

TABLA:  DC.B    12,200,7,$35,%1010
FIN:

        ORG     RAM
RESULTADO: DS.W 1
        END
