 ORG $1000
 INCLUDE "lib/regs.inc"
 INCLUDE "falta.inc"
 INCLUDE "lib/a.inc"
PORTB: NOP
 LDAA PORTB
 END
