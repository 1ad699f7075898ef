; Formas que el lenguaje no sabe codificar: cada una da su mensaje, se lista
; sin codigo y no avanza el contador (todas en 0000).
; OPERANDO NO VALIDO: tras la primera coma algo que no es exactamente X o Y
; (,SP ,PC ,X+ ,-X ,+X ,X- una coma sola, dos indices, ,B, la mascara de
; BSET, la pagina de CALL, el registro de TFR o de DBNE), un desplazamiento
; indexado mayor que 255 ($100,X y $0800,Y no son extendidos), literales que
; no caben en 32 bits, un prefijo sin cifras ($, #%) y constantes de
; caracteres de mas o de menos de un caracter ("HI", "", #"AB").
; MODO NO PERMITIDO: las seis primitivas de bucle con un numero, y ABX, ABY,
; DES e INS con cualquier operando.
; ETIQUETA NO DEFINIDA: DBNE LOOP sin LOOP definida (el operando se juzga
; antes que el modo).
; ETIQUETA NO VALIDA: A,B como etiqueta (la NOP se codifica pero no hay nada
; detras).
        LDAA    2,SP      ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    0,PC      ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    2,X+      ; @0000 ; error: OPERANDO NO VALIDO
        STAA    1,-X      ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    5,+X      ; @0000 ; error: OPERANDO NO VALIDO
        LDAB    4,X-      ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    5,        ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    1,X,Y     ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    $FF,B     ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    $100,X    ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    $0800,Y   ; @0000 ; error: OPERANDO NO VALIDO
        BSET    $50,#$01  ; @0000 ; error: OPERANDO NO VALIDO
        CALL    $8000,$30  ; @0000 ; error: OPERANDO NO VALIDO
        TFR     A,B       ; @0000 ; error: OPERANDO NO VALIDO
        DBNE    A,LOOP    ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    $100000010  ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    @40000000000  ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    $         ; @0000 ; error: OPERANDO NO VALIDO
        LDAA    #%        ; @0000 ; error: OPERANDO NO VALIDO
        DC.B    "HI"      ; @0000 ; error: OPERANDO NO VALIDO
        DC.B    ""        ; @0000 ; error: OPERANDO NO VALIDO
        LDD     #"AB"     ; @0000 ; error: OPERANDO NO VALIDO
        DBEQ    $4000     ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        DBNE    $4000     ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        IBEQ    $4000     ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        IBNE    $4000     ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        TBEQ    $4000     ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        TBNE    $4000     ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        DBNE    LOOP      ; @0000 ; error: ETIQUETA NO DEFINIDA
        DES     2,X       ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        ABX     5,X       ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        ABY     $10       ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
        INS     0,Y       ; @0000 ; error: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO
A,B     NOP               ; @0000 ; error: ETIQUETA NO VALIDA
