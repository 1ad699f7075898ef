; Operandos de directivas sin valor propio o no numericos.
; EQU A,X, DC.B #NADA y DS.W A,Y dan operando no valido y en la primera
; pasada ni definen la etiqueta ni mueven el contador: SINV queda sin definir.
; DS.B #3 tambien es operando no valido, pero la primera pasada si avanza 3
; bytes con el inmediato, asi que AQUI vale 1003 aunque el NOP se liste en
; 1000: BRA AQUI en 1001 tiene desplazamiento 00.
; ORG con una etiqueta definida y TITLE sin operando dan operando no valido;
; END con una etiqueta no definida da etiqueta no definida y termina igual la
; pasada: el NOP final no se lee ni se lista.
        ORG $1000         ; @1000
SINV    EQU A,X           ; @1000 ; error: OPERANDO NO VALIDO
        DS.B #3           ; @1000 ; error: OPERANDO NO VALIDO
        DC.B #NADA        ; @1000 ; error: OPERANDO NO VALIDO
        DS.W A,Y          ; @1000 ; error: OPERANDO NO VALIDO
AQUI    NOP               ; @1000 = A7
        BRA AQUI          ; @1001 = 20 00
        LDAA SINV         ; @1003 ; error: ETIQUETA NO DEFINIDA
        ORG AQUI          ; @1003 ; error: OPERANDO NO VALIDO
        TITLE             ; @1003 ; error: OPERANDO NO VALIDO
        END NADA          ; @1003 ; error: ETIQUETA NO DEFINIDA
        NOP
