 ORG $1000
 INCLUDE "regs.inc"
 NOP
 END
