; programa principal en prog/: lo que usa esta en otros archivos
 INCLUDE "defs/regs.inc"
 ORG INICIO
 INCLUDE 'mis definiciones/constantes ñandú.inc'
 LDAA #VALOR
 STAA PORTB
 JSR SUB
 INCLUDE "vacio.inc"
 INCLUDE "solo.inc"
 BRA *
 INCLUDE "sub.inc"
TABLA: DC.B 1,2
 END
