 ORG $0800
 INCLUDE "lib\regs.inc"
 INCLUDE "lib/bits.inc"
 LDAA #BIT7
 STAA PORTB
 END
