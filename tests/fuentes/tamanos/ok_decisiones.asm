; Reglas de tamano de las instrucciones y de las ramas largas.
; Una referencia hacia adelante a una etiqueta de valor menor que 256 (VALOR,
; un EQU de $30 definido al final, y CELDA en 005C) se codifica en forma
; extendida de 3 bytes, el tamano que le dio la primera pasada: cada etiqueta
; posterior (ATRAS, AQUI, ADELANTE, CELDA) vale exactamente la direccion de
; su linea. Hacia atras, CELDA da forma directa en LDAB y extendida en CLR.
; Las ramas largas ocupan cuatro bytes y su desplazamiento de 16 bits se mide
; desde la direccion que sigue a ellos: hacia adelante (000E), a si misma
; (FFFC) y hacia atras (FFEE).
; Codigos de dos bytes del modo indexado: EMAXD 9,X ocupa 4 bytes (post-byte
; E0 y desplazamiento de 8 bits), EMIND 8,Y 3 y MINA 2,X 3.
; DC.W de un valor pequeno ocupa dos bytes.
        ORG $0040         ; @0040
INICIO  LDAA VALOR        ; @0040 = B6 00 30
        STAA CELDA        ; @0043 = 7A 00 5C
        LBEQ ADELANTE     ; @0046 = 18 27 00 0E
ATRAS   EMAXD 9,X         ; @004A = 18 1A E0 09
        EMIND 8,Y         ; @004E = 18 1B 48
        MINA 2,X          ; @0051 = 18 19 02
AQUI    LBRA AQUI         ; @0054 = 18 20 FF FC
ADELANTE LBNE ATRAS       ; @0058 = 18 26 FF EE
CELDA   DC.W 5            ; @005C = 00 05
        LDAB CELDA        ; @005E = D6 5C
        CLR CELDA         ; @0060 = 79 00 5C
VALOR   EQU $30           ; @0063
        END               ; @0063
