 ORG $2000
 INCLUDE "prof/n01.inc"
 END
